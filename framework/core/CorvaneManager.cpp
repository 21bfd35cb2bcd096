#include "framework/core/CorvaneManager.h"

#include <array>
#include <string_view>

#include "framework/audio/AudioManager.h"
#include "framework/compliance/RealNameAuthManager.h"
#include "framework/core/ResourcesManager.h"
#include "framework/debug/GMManager.h"
#include "framework/notify/AndroidNotificationSender.h"
#include "framework/notify/NotificationsManager.h"
#include "framework/record/RecordManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/services/app/AppManager.h"
#include "framework/time/TimeManager.h"
#include "framework/tween/TweenManager.h"
#include "framework/ui/UIManager.h"
#include "platform/app/LaunchOptions.h"
#include "platform/core/Runtime.h"

namespace corvane {
namespace {

struct State {
    bool initialized = false;
    std::shared_ptr<const corvane::BuildConfig> buildConfig;
    std::shared_ptr<const corvane::AppConfig> appConfig;
};

State& Shared() {
    static State state;
    return state;
}

struct BootstrapStep {
    std::string_view name;
    void (*run)();
};

// Later steps rely on earlier ones: the record before anything that reads progress, the time
// manager before anything that pauses the game, the console before any manager adds a section.
constexpr std::array kBootstrapSteps{
    BootstrapStep{"TargetFrameRate", [] { engine::Runtime::SetTargetFrameRate(60); }},
    BootstrapStep{"GMManager", [] { GMManager::Init(); }},
    BootstrapStep{"RecordManager", [] { RecordManager::Init(); }},
    BootstrapStep{"TimeManager", [] { TimeManager::Init(); }},
    BootstrapStep{"AudioManager", [] { AudioManager::Init(); }},
    BootstrapStep{"NotificationsManager", [] { NotificationsManager::Init(); }},
    BootstrapStep{"TweenManager", [] { TweenManager::Init(300, 30, 0, true); }},
    // App services first of the three façades; analytics before ads: the reward buttons report
    // to analytics.
    BootstrapStep{"AppManager", [] { AppManager::Init(); }},
    BootstrapStep{"AnalyticsManager", [] { AnalyticsManager::Init(); }},
    BootstrapStep{"AdsManager", [] { AdsManager::Init(); }},
    BootstrapStep{"UIManager", [] { UIManager::Init(); }},
    // From start-up on, so that a verified minor's play time is checked after a restart too.
    BootstrapStep{"RealNameAuthManager", [] { RealNameAuthManager::Init(); }},
};

}  // namespace

void CorvaneManager::Init() {
    for (const BootstrapStep& step : kBootstrapSteps) {
        step.run();
    }
    SetIsInitialized(true);
}

bool CorvaneManager::IsInitialized() {
    return Shared().initialized;
}

void CorvaneManager::SetIsInitialized(bool initialized) {
    Shared().initialized = initialized;
}

std::shared_ptr<const corvane::BuildConfig> CorvaneManager::BuildConfig() {
    auto& cached = Shared().buildConfig;
    if (!cached) {
        cached = ResourcesManager::GetAsset<corvane::BuildConfig>();
        // Testers turn the console on in any build with --gm; the other two switches stay as built.
        if (cached && engine::LaunchOptions::Current().gm && !cached->IsGMEnabled) {
            auto switched = std::make_shared<corvane::BuildConfig>(*cached);
            switched->IsGMEnabled = true;
            cached = std::move(switched);
        }
    }
    return cached;
}

std::shared_ptr<const corvane::AppConfig> CorvaneManager::AppConfig() {
    auto& cached = Shared().appConfig;
    if (!cached) {
        cached = ResourcesManager::GetAsset<corvane::AppConfig>();
    }
    return cached;
}

void CorvaneManager::ResetForTests() {
    Shared() = State{};
    AndroidNotificationSender::ResetClassState();
}

}  // namespace corvane
