/*
 * Shows the logo and a pulsing start button until Close plays the click, closes the page and
 * starts the player's current level, if a level flow is running.
 */
#include "game/pages/StartPage.h"

#include "framework/record/RecordManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/GameController.h"
#include "game/flow/SplashArt.h"
#include "game/pages/PageSound.h"
#include "game/pages/RunningLevelFlow.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/Tweens.h"

namespace game {

void StartPage::OnPageCreated() {
    DressLogo(logo_.Get());
    if (engine::SceneObject* button = startBtn_.Object()) {
        pulse_ = engine::Tweens::ScaleTo(button->GetTransform(), PulseScale, PulseSeconds)
                     .WithLoops(engine::kLoopForever, engine::LoopStyle::Yoyo)
                     .WithClock(engine::TweenClock::Unscaled);
    }
}

void StartPage::OnPageDestroyed() {
    // The pulse loops forever and would not end by itself, so it has to stop before the button it
    // scales is gone.
    pulse_.Kill();
}

// Reads only x as the scale; 0 means that there is no button.
float StartPage::StartScale() const {
    engine::SceneObject* button = startBtn_.Object();
    return button ? button->GetTransform().LocalScale().x : 0.0f;
}

void StartPage::Close() {
    PlayClickSound();
    corvane::UIManager::Close(*this);
    if (GameController* controller = RunningLevelFlow()) {
        controller->StartLevel(corvane::RecordManager::Data().CurLevelIndex());
    }
}

}  // namespace game
