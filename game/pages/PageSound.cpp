/*
 * Looks up the audio configuration on each call and plays its click through the AudioManager.
 */
#include "game/pages/PageSound.h"

#include "framework/audio/AudioManager.h"
#include "game/flow/ConfigManager.h"

namespace game {

void PlayClickSound() {
    if (auto audio = ConfigManager::AudioConfig()) {
        corvane::AudioManager::PlaySound(audio->Click, 1.0f, 1.0f);
    }
}

}  // namespace game
