#pragma once

#include <glm/vec2.hpp>

#include <string_view>

#include "platform/render/Color.h"

namespace engine {

// The immediate-mode widgets the testers' console draws with, so that the framework and the game
// never see the console's drawing library. Call only while the console's surface builds its
// frame (inside the overlay's contents). Sizes and positions are console units, which the
// surface draws at its scale.
//
// Every button, toggle and row is remembered with its visible label (the text before any "##",
// which only keeps labels apart) for the automation's `click GMCanvas/LABEL`.
namespace ConsoleUi {

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// A window titled `title` at `rect`, moved by dragging its title bar (kDragHandleHeight units
// high); `rect` follows the drag, and a rect changed by the caller moves the window. Always
// closed by EndWindow.
inline constexpr float kDragHandleHeight = 20.0f;
void BeginWindow(std::string_view title, Rect& rect);
void EndWindow();
// A small window that takes no input (taps go through to the game) and has no title, with its
// top right corner at `topRight`, drawn over the other windows.
void BeginPanel(std::string_view id, glm::vec2 topRight);
void EndPanel();

// Width left in the current row.
float RowWidth();
void SameLine(float spacing = -1.0f);
// The next item on this row, `fromLeft` units from the left of the window's content.
void SameLineAt(float fromLeft);

void Text(std::string_view text);
void Text(std::string_view text, Color color);
// True on the frame the button was clicked. A zero width fills the row; a zero height is the
// text's. The tint colours the whole button (white leaves it as it is).
bool Button(std::string_view label);
bool Button(std::string_view label, glm::vec2 size, Color tint = Color::White());
// A labelled switch; true on the frame it was flipped.
bool Toggle(std::string_view label, bool& on, Color tint = Color::White());
// A row of a list, the whole row wide; true on the frame it was clicked.
bool Row(std::string_view label, bool selected, Color textColor);
// Empty vertical space, in console units.
void Gap(float height);

// A scrolled area `height` units high (0: down to the window's bottom) of the row's width, which
// the player scrolls; `scroll` reports where it is scrolled to. Always closed by EndScrollArea.
void BeginScrollArea(std::string_view id, float height, glm::vec2& scroll);
void EndScrollArea(glm::vec2& scroll);

}  // namespace ConsoleUi

}  // namespace engine
