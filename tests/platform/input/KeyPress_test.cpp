/*
 * Checks that KeyPress::FromChord turns text such as "ctrl+z" into a key name and modifier flags,
 * or into nothing if the text is no chord, and that Is and Chord match and write such a press.
 */
#include "platform/input/KeyPress.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// One row of the table below; name and the flags are not looked at when valid is false.
struct ChordCase {
    const char* chord;
    bool valid;
    const char* name;
    bool ctrl, shift, alt;
};

TEST(KeyPress, ParsesChordsInAnyCase) {
    // "ctrl++" is ctrl with the key "+", while "ctrl+" has no key left and is refused. One unknown
    // part refuses the whole chord.
    const ChordCase cases[] = {
        {"Escape", true, "Escape", false, false, false},
        {"escape", true, "Escape", false, false, false},
        {"RETURN", true, "Return", false, false, false},
        {"Backspace", true, "Backspace", false, false, false},
        {"z", true, "Z", false, false, false},
        {"ctrl+z", true, "Z", true, false, false},
        {"Ctrl+Shift+Z", true, "Z", true, true, false},
        {"alt+F4", true, "F4", false, false, true},
        {"ctrl++", true, "+", true, false, false},
        {"", false, "", false, false, false},
        {"ctrl+", false, "", false, false, false},
        {"Escap", false, "", false, false, false},
        {"super+z", false, "", false, false, false},
    };
    for (const ChordCase& c : cases) {
        SCOPED_TRACE(c.chord);
        auto press = KeyPress::FromChord(c.chord);
        ASSERT_EQ(press.has_value(), c.valid);
        if (press) {
            EXPECT_EQ(press->name, c.name);
            EXPECT_EQ(press->ctrl, c.ctrl);
            EXPECT_EQ(press->shift, c.shift);
            EXPECT_EQ(press->alt, c.alt);
        }
    }
}

TEST(KeyPress, IsComparesKeyAndModifiersButNotRepeat) {
    // The last true marks a repeat, which Is ignores.
    KeyPress undo{"Z", true, false, false, true};
    EXPECT_TRUE(undo.Is("ctrl+z"));
    EXPECT_FALSE(undo.Is("z"));
    EXPECT_FALSE(undo.Is("ctrl+shift+z"));
    // Text that is no chord matches no press.
    EXPECT_FALSE(undo.Is("nonsense"));
    EXPECT_EQ(undo.Chord(), "ctrl+Z");
}

}  // namespace
}  // namespace engine
