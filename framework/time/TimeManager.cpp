/*
 * Keeps a speed factor apart from the engine's time scale and stores the time the player leaves
 * the app. Speed changes multiply the factor and Apply copies it to the engine, while pausing
 * writes 0 to the engine only, which is why StartGame can restore the earlier speed.
 */
#include "framework/time/TimeManager.h"

#include "framework/core/CorvaneManager.h"
#include "framework/debug/GMManager.h"
#include "framework/record/GameSettingsPrefs.h"
#include "framework/time/TimeConsoleSection.h"
#include "platform/time/Clock.h"
#include "platform/time/DeviceClock.h"

namespace corvane {
namespace {

float timeScale = 1;

}  // namespace

void TimeManager::Init() {
    Instance();
    RegisterDay();
    // Resets the factor only; the engine's scale is not touched until the next Apply.
    timeScale = 1;
    if (auto buildConfig = CorvaneManager::BuildConfig(); buildConfig && buildConfig->IsGMEnabled) {
        GMManager::OnDrawInstruct.Add(ConsoleSectionName, DrawTimeConsoleSection);
    }
}

float TimeManager::TimeScale() {
    return timeScale;
}

void TimeManager::PauseGame() {
    engine::Clock::SetTimeScale(0);
}

void TimeManager::StartGame() {
    Apply();
}

void TimeManager::SetSpeed(float scale) {
    engine::Clock::SetTimeScale(scale);
}

void TimeManager::SpeedUp(float scale) {
    if (scale <= 1) {
        return;
    }
    // Steps compound: two calls with 1.25 give 1.5625. Apply also writes to the engine during a
    // pause, replacing its 0.
    timeScale *= scale;
    Apply();
}

void TimeManager::SlowDown(float scale) {
    if (scale >= 1) {
        return;
    }
    timeScale *= scale;
    Apply();
}

void TimeManager::ResetSpeed() {
    timeScale = 1;
    Apply();
}

engine::LocalDateTime TimeManager::RegisterDay() {
    return GameSettingsPrefs::GetDateTime(RegisterDayKey, engine::DeviceClock::Today());
}

engine::LocalDateTime TimeManager::LeaveTime() {
    return GameSettingsPrefs::GetDateTime(LeaveTimeKey, engine::DeviceClock::Now());
}

void TimeManager::SetLeaveTime(engine::LocalDateTime leaveTime) {
    GameSettingsPrefs::SetDateTime(LeaveTimeKey, leaveTime);
}

std::chrono::seconds TimeManager::LeaveTimeSpan() {
    // With no stored leave time both operands are the current time, so the span is about zero. A
    // device clock set back makes it negative.
    return engine::DeviceClock::Now() - LeaveTime();
}

nlohmann::ordered_json TimeManager::DumpJson() {
    return engine::Clock::TimeScale();
}

void TimeManager::OnAppPause(bool paused) {
    // Saved on the way out only; writing on resume would erase the length of the absence.
    if (paused) {
        SetLeaveTime(engine::DeviceClock::Now());
    }
}

void TimeManager::OnAppQuit() {
    SetLeaveTime(engine::DeviceClock::Now());
}

void TimeManager::Apply() {
    engine::Clock::SetTimeScale(timeScale);
}

}  // namespace corvane
