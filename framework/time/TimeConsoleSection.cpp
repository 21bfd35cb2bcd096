#include "framework/time/TimeConsoleSection.h"

#include <fmt/format.h>
#include <imgui.h>

#include <string>

#include "framework/time/TimeManager.h"
#include "platform/time/Clock.h"

namespace corvane {
namespace {

void Gap(float height) {
    ImGui::Dummy(ImVec2(0.0f, height));
}

}  // namespace

void DrawTimeConsoleSection() {
    Gap(10);
    const std::string label = fmt::format("TimeScale:  {}", engine::Clock::TimeScale());
    ImGui::TextUnformatted(label.c_str());
    Gap(5);
    // Testers are warned on the buttons themselves: a changed speed also changes timed game rules.
    if (ImGui::Button("加速 x1.25 (可能会影响游戏逻辑)")) {
        TimeManager::SpeedUp(1.25f);
    }
    Gap(5);
    if (ImGui::Button("减速 /1.25 (可能会影响游戏逻辑)")) {
        TimeManager::SlowDown(0.8f);
    }
    Gap(5);
    if (ImGui::Button("重置速度(可能会影响游戏逻辑)")) {
        TimeManager::ResetSpeed();
    }
    Gap(10);
}

}  // namespace corvane
