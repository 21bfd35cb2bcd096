#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

// The two daily reminders: at every start, one notification for the next 11:00 and one for the
// next 18:00, each with texts picked at random from NotificationsConfig.
class NotificationsManager {
public:
    static constexpr std::int32_t MorningHour = 11;
    static constexpr std::int32_t EveningHour = 18;

    // Bootstrap step: schedules both reminders (nothing when the configuration has no items) and
    // adds the state dump's "notifications".
    static void Init();
    // Today at hour:00:00, or tomorrow when that is not later than now.
    static void SendNotificationAtHour(const std::string& title, const std::string& text, std::int32_t hour);

    // The state dump's "notifications": the channel and every pending notification.
    static nlohmann::ordered_json DumpJson();

private:
    static inline std::vector<std::string> titles;
    static inline std::vector<std::string> descs;
};

}  // namespace corvane
