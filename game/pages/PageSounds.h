#pragma once

namespace game {

// The click every tap on a page plays (the audio configuration's Click, at full volume and pitch);
// nothing without the audio configuration.
void PlayClickSound();

}  // namespace game
