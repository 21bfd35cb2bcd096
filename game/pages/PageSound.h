#pragma once

namespace game {

// The click every tap of a page's button makes (AudioConfig.Click); silent without the asset.
void PlayClickSound();

}  // namespace game
