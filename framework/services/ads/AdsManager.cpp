/*
 * Checks each ad request against the ad switches and the scene id, then hands it to the single
 * bound handler. InitWith sets the order at startup: daily counters first, then the binding, then
 * Start, which initialises whatever handler is bound. The hide-all switch, the reward mark and the
 * tip canvas live in memory in Shared(), while the ad-free switch and the daily counts are read
 * from and written to GameSettingsPrefs on each access. An interstitial can take a detour through
 * the tip canvas, which runs the request later.
 */
#include "framework/services/ads/AdsManager.h"

#include <fmt/format.h>

#include <string>

#include "framework/core/CorvaneManager.h"
#include "framework/debug/GMManager.h"
#include "framework/record/GameSettingsPrefs.h"
#include "framework/services/ServiceComponentTypes.h"
#include "framework/services/ServiceSelection.h"
#include "framework/services/ads/AdsDummyHandler.h"
#include "framework/services/ads/AdsInterVideoTipCanvas.h"
#include "framework/services/ads/AdsTobrinAndroidHandler.h"
#include "framework/time/TimeManager.h"
#include "platform/base/Log.h"
#include "platform/core/Prefab.h"
#include "platform/debugui/ConsoleUi.h"
#include "platform/time/DeviceClock.h"

namespace corvane {
namespace {

constexpr std::string_view kIsAdFreeKey = "IsAdFree";
constexpr std::string_view kTodayInterVideoShowTimesKey = "TodayInterVideoShowTimes";
constexpr std::string_view kTodayRewardVideoShowTimesKey = "TodayRewardVideoShowTimes";

struct State {
    bool hideAllAds = false;
    bool isRewardVideoPlayed = false;
    engine::Ref<AdsInterVideoTipCanvas> adsInterVideoTipCanvas;
};

// A function-local static is built on first use, so callers do not depend on the order in which
// globals are initialised.
State& Shared() {
    static State state;
    return state;
}

// "yy-MM-dd"
std::string ShortDate(const engine::LocalDateTime& at) {
    return fmt::format("{:02}-{:02}-{:02}", at.Year() % 100, at.Month(), at.Day());
}

// Makes the notice on first need and reuses it afterwards. Returns null when the template or its
// component is missing, and the next call then tries again.
AdsInterVideoTipCanvas* TipCanvas() {
    auto& tip = Shared().adsInterVideoTipCanvas;
    if (!tip) {
        RegisterServiceComponentTypes();
        if (engine::SceneObject* object = engine::Prefabs::Instantiate(AdsInterVideoTipCanvas::kTemplate)) {
            tip = object->GetComponentInChildren<AdsInterVideoTipCanvas>(true);
        }
    }
    return tip.Get();
}

std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

BoundHandler<IAdsHandler>& AdsManager::Bound() {
    static BoundHandler<IAdsHandler> bound;
    return bound;
}

void AdsManager::Init() {
    if (UsesDummyServices()) {
        InitWith(*AdsDummyHandler::Instance());
    } else {
        InitWith(*AdsTobrinAndroidHandler::Instance());
    }
}

void AdsManager::ResetDailyCounters() {
    // Compares calendar days, not elapsed time: leaving at 23:50 and starting at 00:10 resets the
    // counts, while a restart on the same day keeps them. A clock set back to another day resets
    // them too.
    if (ShortDate(engine::DeviceClock::Now()) != ShortDate(TimeManager::LeaveTime())) {
        SetTodayInterVideoShowTimes(0);
        SetTodayRewardVideoShowTimes(0);
    }
}

void AdsManager::Start() {
    RegisterServiceComponentTypes();
    if (IAdsHandler* handler = CurrentHandler()) {
        handler->Init();
    }
    // The build config may be absent, so it is tested before its flag is read.
    if (auto buildConfig = CorvaneManager::BuildConfig(); buildConfig && buildConfig->IsGMEnabled) {
        GMManager::OnDrawInstruct.Add(ConsoleSectionName, [] { RegisterGMHelper(); });
    }
    SetIsRewardVideoPlayed(false);
}

IAdsHandler* AdsManager::CurrentHandler() {
    return Bound().Get();
}

void AdsManager::ShowSplash() {
    if (IAdsHandler* handler = CurrentHandler()) {
        handler->ShowSplash();
    }
}

void AdsManager::ShowBanner(std::string_view adKey, std::string_view sceneId, BannerPos bannerPos) {
    // Tested before the handler is looked up, so a blocked request never reaches it.
    if (HideAllAds() || IsAdFree() || sceneId.empty()) {
        return;
    }
    if (IAdsHandler* handler = CurrentHandler()) {
        // The two strings swap places here. Both are string views, so the compiler would not
        // notice a mix-up.
        handler->ShowBanner(sceneId, adKey, bannerPos);
    }
}

// Not gated by the ad switches: their setters call this after switching ads off, and a check here
// would leave the banner up.
void AdsManager::HideBanner() {
    if (IAdsHandler* handler = CurrentHandler()) {
        handler->HideBanner();
    }
}

bool AdsManager::IsInterVideoReady() {
    IAdsHandler* handler = CurrentHandler();
    return handler && handler->IsInterVideoReady();
}

bool AdsManager::IsRewardVideoReady() {
    IAdsHandler* handler = CurrentHandler();
    return handler && handler->IsRewardVideoReady();
}

void AdsManager::ShowInterVideo(std::string_view adKey, std::string_view sceneId, bool showTips) {
    // Readiness comes last, so the handler is asked only when nothing else has already ruled the
    // ad out.
    if (HideAllAds() || IsAdFree() || sceneId.empty() || !IsInterVideoReady()) {
        return;
    }
    if (showTips) {
        ShowInterVideoAfterTips(adKey, sceneId);
    } else if (IAdsHandler* handler = CurrentHandler()) {
        handler->ShowInterVideo(sceneId, adKey);
    }
}

void AdsManager::ShowInterVideoAfterTips(std::string_view adKey, std::string_view sceneId) {
    // The strings are copied because the notice runs this about a second later, when the caller's
    // views may be gone. The handler is looked up at that moment, not captured now.
    auto request = [scene = std::string(sceneId), key = std::string(adKey)] {
        if (IAdsHandler* handler = CurrentHandler()) {
            handler->ShowInterVideo(scene, key);
        }
    };
    if (AdsInterVideoTipCanvas* tip = TipCanvas()) {
        tip->Show(std::move(request));
        return;
    }
    // Without its template the notice cannot show; the interstitial still may.
    engine::Log::Warningf("AdsManager: no template {}, the interstitial shows without its notice",
                          AdsInterVideoTipCanvas::kTemplate);
    request();
}

void AdsManager::ShowRewardVideo(std::string_view adKey, std::string_view sceneId,
                                 AdVideoCallback adVideoCallback) {
    // Comes before the scene check, so with all ads hidden even an empty scene id pays. IsAdFree
    // is not consulted, since that switch leaves reward videos on.
    if (HideAllAds()) {
        if (adVideoCallback) {
            adVideoCallback();
        }
        return;
    }
    if (sceneId.empty()) {
        return;
    }
    if (IAdsHandler* handler = CurrentHandler()) {
        handler->ShowRewardVideo(sceneId, adKey, std::move(adVideoCallback));
    }
    // Marks that a video was asked for, not that it was watched. The early returns above leave the
    // mark as it was.
    SetIsRewardVideoPlayed(true);
}

void AdsManager::RegisterGMHelper() {
    engine::ConsoleUi::Gap(10);
    // The first text and button concern ads other than reward videos, the second pair all ads.
    // Both texts are drawn before the buttons are handled, so a click shows in the next draw.
    const std::string adFree = fmt::format("去除激励之外的广告:  {}", TrueOrFalse(IsAdFree()));
    engine::ConsoleUi::Text(adFree);
    const std::string allHidden = fmt::format("去除所有广告: {}", TrueOrFalse(HideAllAds()));
    engine::ConsoleUi::Text(allHidden);
    engine::ConsoleUi::Gap(5);
    if (engine::ConsoleUi::Button("开/关 激励之外的广告")) {
        SetIsAdFree(!IsAdFree());
    }
    engine::ConsoleUi::Gap(5);
    if (engine::ConsoleUi::Button("开/关 所有广告")) {
        SetHideAllAds(!HideAllAds());
    }
    engine::ConsoleUi::Gap(10);
}

bool AdsManager::HideAllAds() {
    return Shared().hideAllAds;
}

void AdsManager::SetHideAllAds(bool hide) {
    Shared().hideAllAds = hide;
    // Switching on takes down a banner already showing. Switching off does not bring it back; that
    // needs a new ShowBanner.
    if (hide) {
        HideBanner();
    }
}

bool AdsManager::IsAdFree() {
    return GameSettingsPrefs::GetBool(kIsAdFreeKey, false);
}

void AdsManager::SetIsAdFree(bool adFree) {
    GameSettingsPrefs::SetBool(kIsAdFreeKey, adFree);
    if (adFree) {
        HideBanner();
    }
}

bool AdsManager::IsRewardVideoPlayed() {
    return Shared().isRewardVideoPlayed;
}

void AdsManager::SetIsRewardVideoPlayed(bool played) {
    Shared().isRewardVideoPlayed = played;
}

std::int32_t AdsManager::TodayInterVideoShowTimes() {
    return GameSettingsPrefs::GetInt(kTodayInterVideoShowTimesKey, 0);
}

void AdsManager::SetTodayInterVideoShowTimes(std::int32_t times) {
    GameSettingsPrefs::SetInt(kTodayInterVideoShowTimesKey, times);
}

std::int32_t AdsManager::TodayRewardVideoShowTimes() {
    return GameSettingsPrefs::GetInt(kTodayRewardVideoShowTimesKey, 0);
}

void AdsManager::SetTodayRewardVideoShowTimes(std::int32_t times) {
    GameSettingsPrefs::SetInt(kTodayRewardVideoShowTimesKey, times);
}

// Clears memory only. The ad-free switch and the daily counts stay in GameSettingsPrefs, so a test
// that changes them must restore them itself.
void AdsManager::ResetForTests() {
    Bound().Reset();
    Shared() = State{};
}

}  // namespace corvane
