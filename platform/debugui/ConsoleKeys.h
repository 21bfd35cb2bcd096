#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The keys the debug console's text boxes and windows act on.
enum class ConsoleKey {
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    PageUp,
    PageDown,
    Home,
    End,
    Insert,
    Delete,
    Backspace,
    Space,
    Enter,
    Escape,
    KeypadEnter,
    A,
    C,
    V,
    X,
    Y,
    Z,
};

// The console tracks keys by the input back-end's codes (below 512): the code of a console key,
// and that of any key by its name as KeyPress spells it, nothing for a name the back-end does not
// know.
int ConsoleKeyCode(ConsoleKey key);
std::optional<int> ConsoleKeyCodeOf(std::string_view keyName);

}  // namespace engine
