#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <string_view>

#include "framework/core/Singleton.h"
#include "platform/time/LocalDateTime.h"

namespace corvane {

// Owner of the engine's time scale. TimeScale is the framework's speed factor, changed only by
// SpeedUp, SlowDown, ResetSpeed and the console; SetSpeed (the game's speed-up aid) and PauseGame
// set the engine's scale alone, so StartGame brings back TimeScale, not a SetSpeed value.
// Also records when the player leaves the app. Main thread only.
class TimeManager : public Singleton<TimeManager> {
public:
    static constexpr std::string_view kTypeName = "TimeManager";
    static constexpr std::string_view LeaveTimeKey = "LeaveTime";
    static constexpr std::string_view RegisterDayKey = "RegisterDay";
    static constexpr std::string_view ConsoleSectionName = "TimeManager";

    // Makes sure the manager exists, resets TimeScale to 1 and, in console builds, adds the
    // console section.
    static void Init();

    static float TimeScale();

    static void PauseGame();
    static void StartGame();
    static void SetSpeed(float scale);
    // Ignored unless scale > 1.
    static void SpeedUp(float scale);
    // Ignored unless scale < 1.
    static void SlowDown(float scale);
    static void ResetSpeed();

    // The first-play day; today's date when never written.
    static engine::LocalDateTime RegisterDay();
    // When the player last left the app; now when never written.
    static engine::LocalDateTime LeaveTime();
    static void SetLeaveTime(engine::LocalDateTime leaveTime);
    static std::chrono::seconds LeaveTimeSpan();

    // The state dump's "timeScale": the engine's current time scale.
    static nlohmann::ordered_json DumpJson();

protected:
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    static void Apply();
};

}  // namespace corvane
