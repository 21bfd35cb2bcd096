#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// One reminder's texts. Either may be a localization term ("idt_Notify1Title"), read in the
// language current when the reminder is scheduled, or a text as it is.
struct NotificationItem {
    std::string Title;
    std::string Desc;
};

// The texts the daily reminders pick from.
struct NotificationsConfig {
    static constexpr std::string_view kTypeName = "NotificationsConfig";

    std::vector<NotificationItem> NotificationItems;
};

void from_json(const nlohmann::ordered_json& json, NotificationItem& item);
void from_json(const nlohmann::ordered_json& json, NotificationsConfig& config);

}  // namespace corvane
