#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// Fills the numbered places of a translated text: "{0}" takes args[0], "{1}" args[1], and so on,
// each as often as it appears, so a language can put the number wherever its word order wants
// it ("第{0}关解锁", "Unlocks at Lv {0}"). A place without an argument, and any other brace,
// stays as written: the gap shows on screen instead of vanishing.
std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> args);

}  // namespace engine
