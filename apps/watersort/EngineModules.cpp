#include "apps/watersort/EngineModules.h"

#include <array>

#include "platform/audio/Audio.h"
#include "platform/core/FrameSystems.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/render/RenderModule.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiComponentTypes.h"

namespace watersort {
namespace {

std::array<engine::FrameHook, 3>& Hooks() {
    static std::array<engine::FrameHook, 3> hooks;
    return hooks;
}

float ScaledDelta() {
    return static_cast<float>(engine::Clock::DeltaTime());
}
float UnscaledDelta() {
    return static_cast<float>(engine::Clock::UnscaledDeltaTime());
}

}  // namespace

void StartEngineModules(const engine::LaunchOptions& options) {
    engine::RenderModule::Install();
    engine::RegisterUiComponentTypes();
    // Headless runs are automation and tests: they must not need, or make noise on, a sound card.
    engine::Audio::Start(options.headless ? engine::AudioBackend::Silent : engine::AudioBackend::Auto);

    auto& hooks = Hooks();
    // Tweens run after the components' frame work, so a tween started in OnFrame moves this frame.
    hooks[0] = engine::FrameSystems::Add(engine::FramePhase::Frame,
                                         [] { engine::Tweens::Update(ScaledDelta(), UnscaledDelta()); });
    hooks[1] = engine::FrameSystems::Add(engine::FramePhase::AfterFrame,
                                         [] { engine::Audio::Update(ScaledDelta(), UnscaledDelta()); });
    // A desktop has no system to show local notifications: the game shows the due ones itself.
    hooks[2] = engine::FrameSystems::Add(engine::FramePhase::AfterFrame,
                                         [] { engine::LocalNotifications::ShowDue(); });
}

void StopEngineModules() {
    for (auto& hook : Hooks()) {
        hook.Reset();
    }
    engine::Tweens::KillAll();
    engine::Audio::Shutdown();
}

}  // namespace watersort
