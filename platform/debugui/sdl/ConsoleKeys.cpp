/*
 * Gives the console's keys their numbers, using SDL scancodes. One function goes from a ConsoleKey
 * to its code and the other from an SDL key name, so a key pressed by name lands on the same
 * number as the key registered by enumerator.
 */
#include "platform/debugui/ConsoleKeys.h"

#include <SDL.h>

#include <string>

namespace engine {

int ConsoleKeyCode(ConsoleKey key) {
    switch (key) {
        case ConsoleKey::Tab:
            return SDL_SCANCODE_TAB;
        case ConsoleKey::LeftArrow:
            return SDL_SCANCODE_LEFT;
        case ConsoleKey::RightArrow:
            return SDL_SCANCODE_RIGHT;
        case ConsoleKey::UpArrow:
            return SDL_SCANCODE_UP;
        case ConsoleKey::DownArrow:
            return SDL_SCANCODE_DOWN;
        case ConsoleKey::PageUp:
            return SDL_SCANCODE_PAGEUP;
        case ConsoleKey::PageDown:
            return SDL_SCANCODE_PAGEDOWN;
        case ConsoleKey::Home:
            return SDL_SCANCODE_HOME;
        case ConsoleKey::End:
            return SDL_SCANCODE_END;
        case ConsoleKey::Insert:
            return SDL_SCANCODE_INSERT;
        case ConsoleKey::Delete:
            return SDL_SCANCODE_DELETE;
        case ConsoleKey::Backspace:
            return SDL_SCANCODE_BACKSPACE;
        case ConsoleKey::Space:
            return SDL_SCANCODE_SPACE;
        case ConsoleKey::Enter:
            return SDL_SCANCODE_RETURN;
        case ConsoleKey::Escape:
            return SDL_SCANCODE_ESCAPE;
        case ConsoleKey::KeypadEnter:
            return SDL_SCANCODE_KP_ENTER;
        case ConsoleKey::A:
            return SDL_SCANCODE_A;
        case ConsoleKey::C:
            return SDL_SCANCODE_C;
        case ConsoleKey::V:
            return SDL_SCANCODE_V;
        case ConsoleKey::X:
            return SDL_SCANCODE_X;
        case ConsoleKey::Y:
            return SDL_SCANCODE_Y;
        case ConsoleKey::Z:
            return SDL_SCANCODE_Z;
    }
    // Reached for a value that matches no enumerator above.
    return SDL_SCANCODE_UNKNOWN;
}

// SDL looks names up without regard to case and wants a terminated string, hence the copy.
// "Return" gives the code that ConsoleKeyCode has for Enter, while "Enter" is no SDL key name and
// gives nothing, as does an empty name.
std::optional<int> ConsoleKeyCodeOf(std::string_view keyName) {
    const SDL_Scancode scancode = SDL_GetScancodeFromName(std::string(keyName).c_str());
    if (scancode == SDL_SCANCODE_UNKNOWN) {
        return std::nullopt;
    }
    return static_cast<int>(scancode);
}

}  // namespace engine
