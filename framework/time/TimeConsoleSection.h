#pragma once

namespace corvane {

// The time manager's section of the debug console: the engine's time scale and buttons that
// change the framework's speed factor. Draws into the current ImGui window.
void DrawTimeConsoleSection();

}  // namespace corvane
