/*
 * Shows a notice text over a paused game, and on OK resumes the game, hides the dialog at once and
 * leaves its destruction for later.
 */
#include "framework/compliance/CADPACanvas.h"

#include "framework/audio/AudioConfig.h"
#include "framework/audio/AudioManager.h"
#include "framework/time/TimeManager.h"
#include "platform/base/ConfigAssets.h"
#include "platform/core/SceneObject.h"

namespace corvane {

void CADPACanvas::OnOpen(const std::string& CADPADesc) {
    if (infoText_) {
        infoText_->SetText(CADPADesc);
    }
    TimeManager::PauseGame();
}

void CADPACanvas::OnOKClick() {
    // Without the asset the click is silent, but the game still resumes.
    if (auto audio = engine::ConfigAssets::Load<AudioConfig>("AudioConfig")) {
        AudioManager::PlaySound(audio->Click, 1.0f, 1.0f);
    }
    TimeManager::StartGame();
    Object().SetActive(false);
    engine::Destroy(Object(), DestroyDelaySeconds);
}

}  // namespace corvane
