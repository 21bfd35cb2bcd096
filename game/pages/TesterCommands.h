#pragma once

#include <array>
#include <string_view>

namespace game {

// How testers reach the pages nothing in the game opens by itself (the start, splash and tips
// pages, the withdrawal records and the trial wallet), and how scripts pause the game:
// - script commands `open-page FIELD` (a UIConfig field: open-page Record) and `time-scale S`
//   (the engine's time scale, as the speed-up and the modal dialogs set it: time-scale 0);
// - in console builds, the console section "TesterPages" with a button per such page.
// The script commands are known from start-up on, before a script is read.
inline constexpr std::array<std::string_view, 5> TesterPages{"Start", "Splash", "Tips", "Record", "Test"};
inline constexpr std::string_view TesterPagesSectionName = "TesterPages";

// Adds the console section (console builds only), after the framework's own: called when the
// game scene is built. Harmless to call again.
void AddTesterPagesConsoleSection();

// Opens the page of that UIConfig field; false for an unknown field or a page that cannot open.
bool OpenPageByField(std::string_view field);

}  // namespace game
