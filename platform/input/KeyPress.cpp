/*
 * Turns chord text such as "ctrl+shift+a" into a KeyPress and back, and tests a press against such
 * text. FromChord passes the key's name through CanonicalKeyName, which lets Is() compare names
 * exactly.
 */
#include "platform/input/KeyPress.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// The casts matter because std::tolower is undefined for negative values, which a plain char can
// hold.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<KeyPress> KeyPress::FromChord(std::string_view chord) {
    KeyPress press;
    // The key itself is whatever follows the last '+', so "ctrl++" would name the '+' key.
    while (true) {
        std::size_t plus = chord.find('+');
        // In "ctrl++" the '+' at 4 ends the modifier and leaves "+"; there the '+' is the last
        // character, which stops the loop.
        if (plus == std::string_view::npos || plus + 1 == chord.size()) {
            break;
        }
        std::string_view modifier = chord.substr(0, plus);
        if (EqualsIgnoringCase(modifier, "ctrl")) {
            press.ctrl = true;
        } else if (EqualsIgnoringCase(modifier, "shift")) {
            press.shift = true;
        } else if (EqualsIgnoringCase(modifier, "alt")) {
            press.alt = true;
        } else {
            return std::nullopt;
        }
        chord.remove_prefix(plus + 1);
    }
    auto name = CanonicalKeyName(chord);
    if (!name) {
        return std::nullopt;
    }
    press.name = std::move(*name);
    return press;
}

// A chord that does not parse matches nothing. The repeat flag is left out of the comparison, so a
// held key still matches.
bool KeyPress::Is(std::string_view chord) const {
    auto other = FromChord(chord);
    return other && other->name == name && other->ctrl == ctrl && other->shift == shift && other->alt == alt;
}

std::string KeyPress::Chord() const {
    std::string text;
    if (ctrl) {
        text += "ctrl+";
    }
    if (shift) {
        text += "shift+";
    }
    if (alt) {
        text += "alt+";
    }
    return text + name;
}

}  // namespace engine
