#pragma once

namespace engine {
class Image;
}

namespace game {

// The splash art of the app configuration, shared by the start-up scene and the pages that show
// the logo, so every screen carrying the brand looks the same: the full-screen background with
// its colour, and the logo at its native size. Without the configuration, or with an empty
// image, nothing changes.
void DressSplashBackground(engine::Image* background);
void DressLogo(engine::Image* logo);
// Starts decoding both images on another thread, for the start-up scene that shows them first.
void PrefetchSplashArt();

}  // namespace game
