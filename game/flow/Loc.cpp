/*
 * Passes the language to engine::Loc; the prefix matters, as plain Loc here would make the method
 * call itself.
 */
#include "game/flow/Loc.h"

#include "platform/loc/Loc.h"

namespace game {

void Loc::ChangeLanguageTo(std::string_view language) {
    engine::Loc::ChangeLanguageTo(language);
}

}  // namespace game
