#pragma once

namespace corvane {

// The page manager's section of the debug console: one button that hides or shows all UI (the
// root canvas), so testers can see the board alone. Draws into the current ImGui window.
void DrawUiConsoleSection();
void ToggleRootCanvas();

}  // namespace corvane
