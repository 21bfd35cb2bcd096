/*
 * Runs the splash screen from creation to the hand-over to the game scene. Creation sets up the
 * language, the framework, the dump sections, the music, the splash art and the button, in that
 * order. The first frame then asks for the scene, and later frames count the splash time down
 * until both that time and the load are done. The activated flag makes the hand-over, with its ad
 * and verification, happen once.
 */
#include "game/flow/GameInitializer.h"

#include "framework/audio/AudioManager.h"
#include "framework/compliance/RealNameAuthManager.h"
#include "framework/core/CorvaneManager.h"
#include "framework/record/RecordManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/time/ScenesManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/Loc.h"
#include "game/flow/SplashArt.h"
#include "game/flow/StateDumpSections.h"
#include "platform/app/LaunchOptions.h"
#include "platform/base/Log.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Prefab.h"
#include "platform/render/SpriteCache.h"
#include "platform/time/Clock.h"

namespace game {
namespace {

// Built on first use and returned by reference, so SetAgeRatingNotice replaces the very function a
// later click calls.
GameInitializer::AgeRatingNotice& AgeRatingNoticeAction() {
    static GameInitializer::AgeRatingNotice show = [] { corvane::RealNameAuthManager::ShowCADPACanvas(); };
    return show;
}

}  // namespace

void GameInitializer::SetAgeRatingNotice(AgeRatingNotice show) {
    AgeRatingNoticeAction() = std::move(show);
}

void GameInitializer::OnCADPAClick() {
    // An empty function is allowed and turns the click into a no-op; calling it unchecked would
    // throw.
    if (const auto& show = AgeRatingNoticeAction()) {
        show();
    }
}

void GameInitializer::OnCreated() {
    // The game speaks Chinese; --lang lets testers and screenshots pick another language. Chosen
    // before the framework starts, so that the reminders it schedules speak it too.
    Loc::ChangeLanguageTo(engine::LaunchOptions::Current().language);
    corvane::CorvaneManager::Init();
    RegisterStateDumpSections();
    if (auto audio = ConfigManager::AudioConfig()) {
        corvane::AudioManager::PlayMusic(audio->GetRandomMusic(), 1.0f);
    }
    DressSplash();
    if (engine::Button* button = CADPABtn_.Get()) {
        // The handler holds a Ref instead of a bare this, so a click that arrives after the
        // component is gone does nothing.
        button->WhenClicked().Add([self = engine::Ref<GameInitializer>(this)] {
            if (self) {
                self->OnCADPAClick();
            }
        });
    }
}

void GameInitializer::DressSplash() {
    DressSplashBackground(splashBg_.Get());
    DressLogo(logoImage_.Get());
}

void GameInitializer::OnFirstFrame() {
    corvane::ScenesManager::LoadScene(GameScene);
}

void GameInitializer::OnFrame() {
    // Keeps falling below zero while the load is still running, so Duration() gives the time left,
    // not the configured length. With 2.0 and frames of 0.5 s, the fourth frame reaches 0 and
    // passes the check below.
    duration_ -= static_cast<float>(engine::Clock::DeltaTime());
    // A quick load still waits for the time, and a slow one holds the splash beyond it.
    if (activated_ || duration_ > 0.0f ||
        corvane::ScenesManager::SceneLoadStatus() != corvane::SceneLoadStatus::WaitForActivation) {
        return;
    }
    activated_ = true;
    corvane::ScenesManager::SetSceneLoadStatus(corvane::SceneLoadStatus::Activate);
    // A player on the first level gets no splash ad.
    if (corvane::RecordManager::Data().CurLevelIndex() > 0) {
        corvane::AdsManager::ShowSplash();
    }
    // Past the splash the player meets the real-name dialog (or, verified, the play-time check).
    corvane::RealNameAuthManager::StartVerification();
}

void GameInitializer::RegisterComponentType() {
    engine::ComponentTypes::Register<GameInitializer>(
        "GameInitializer",
        [](GameInitializer& initializer, const auto& values, const engine::PrefabContext& context) {
            // A key the template leaves out keeps the member as it is: the references stay unset,
            // which OnCreated checks for the button, and duration keeps its default.
            if (values.contains("splashBg")) {
                initializer.SetSplashBg(context.template FindComponent<engine::Image>(values["splashBg"]));
            }
            if (values.contains("logoImage")) {
                initializer.SetLogoImage(context.template FindComponent<engine::Image>(values["logoImage"]));
            }
            if (values.contains("CADPABtn")) {
                initializer.SetCADPABtn(context.template FindComponent<engine::Button>(values["CADPABtn"]));
            }
            initializer.SetDuration(values.value("duration", initializer.Duration()));
        });
}

}  // namespace game
