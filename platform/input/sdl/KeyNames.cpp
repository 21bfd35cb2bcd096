#include "platform/input/KeyPress.h"

#include <SDL.h>

#include <string>

namespace engine {

std::optional<std::string> CanonicalKeyName(std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    // SDL's name lookup ignores case and needs no initialised subsystem.
    SDL_Keycode code = SDL_GetKeyFromName(std::string(name).c_str());
    if (code == SDLK_UNKNOWN) {
        return std::nullopt;
    }
    std::string canonical = SDL_GetKeyName(code);
    if (canonical.empty()) {
        return std::nullopt;
    }
    return canonical;
}

}  // namespace engine
