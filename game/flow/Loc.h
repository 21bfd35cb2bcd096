#pragma once

#include <string_view>

namespace game {

// The game's one-line language switch over the engine's localization table.
class Loc {
public:
    // An unknown language keeps the current one (the table logs it).
    static void ChangeLanguageTo(std::string_view language);
};

}  // namespace game
