#pragma once

#include <functional>

#include "platform/app/FrameDriver.h"
#include "platform/app/LaunchOptions.h"

namespace engine {

// Exit statuses of the game.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;     // no display, a failed expect, a script command that could not run
inline constexpr int kExitUsageError = 2;  // a bad command line or script

// Runs the game as the options say: reads the script (a bad one ends the run before anything
// else starts), opens the window or the offscreen display, calls `startGame` once the display is
// current, and runs frames until the run ends. The data folder and the log file are expected to
// be set up already. Returns the exit status.
int RunApp(const LaunchOptions& options, FrameDriver& engine, const std::function<void()>& startGame);

}  // namespace engine
