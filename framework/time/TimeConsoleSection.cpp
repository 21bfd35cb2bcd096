/*
 * Draws the current engine time scale and three buttons that change the speed factor through
 * TimeManager.
 */
#include "framework/time/TimeConsoleSection.h"

#include <fmt/format.h>

#include <string>

#include "framework/time/TimeManager.h"
#include "platform/debugui/ConsoleUi.h"
#include "platform/time/Clock.h"

namespace corvane {
void DrawTimeConsoleSection() {
    engine::ConsoleUi::Gap(10);
    // Read before the buttons are handled, so a click shows in the label on the next draw.
    const std::string label = fmt::format("TimeScale:  {}", engine::Clock::TimeScale());
    engine::ConsoleUi::Text(label);
    engine::ConsoleUi::Gap(5);
    // Testers are warned on the buttons themselves: a changed speed also changes timed game rules.
    if (engine::ConsoleUi::Button("加速 x1.25 (可能会影响游戏逻辑)")) {
        TimeManager::SpeedUp(1.25f);
    }
    engine::ConsoleUi::Gap(5);
    if (engine::ConsoleUi::Button("减速 /1.25 (可能会影响游戏逻辑)")) {
        // 0.8 is 1 / 1.25, so one press undoes one speed-up: 1 to 1.25 and back to 1.
        TimeManager::SlowDown(0.8f);
    }
    engine::ConsoleUi::Gap(5);
    if (engine::ConsoleUi::Button("重置速度(可能会影响游戏逻辑)")) {
        TimeManager::ResetSpeed();
    }
    engine::ConsoleUi::Gap(10);
}

}  // namespace corvane
