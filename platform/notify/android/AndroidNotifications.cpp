// A phone's local notifications: the system's NotificationManager and AlarmManager, reached
// through the bridge and the host app's small Java class "com.velmor.LocalNotifications", which
// keeps the scheduled alarms (the system cannot list notifications that are still to come) and
// posts each notification when its alarm fires, also while the game is closed.
//
//   registerChannel(id, name, description, importance, flags, lockScreenVisibility)
//       importance 0..4 (None..High); flags: 1 badge, 2 lights, 4 vibration, 8 bypass DND;
//       visibility 0..2 (Secret, Private, Public)
//   schedule(channelId, title, text, "yyyy-MM-dd HH:mm:ss", badgeNumber) -> id (0: refused)
//   cancelAll()
//   pending() -> JSON array of {id, channel, title, text, fireTime, badgeNumber}
//   channel(id) -> JSON object of the registration above, or "" when there is none
#include <nlohmann/json.hpp>

#include <cstdint>

#include "platform/base/Log.h"
#include "platform/bridge/JavaClass.h"
#include "platform/notify/LocalNotifications.h"

namespace engine {
namespace {

constexpr std::string_view kClassName = "com.velmor.LocalNotifications";

const JavaClass& Notifications() {
    static const JavaClass notifications = JavaClass::ForName(kClassName);
    return notifications;
}

std::int32_t ChannelFlags(const NotificationChannel& channel) {
    return (channel.showBadge ? 1 : 0) | (channel.enableLights ? 2 : 0) | (channel.enableVibration ? 4 : 0) |
           (channel.canBypassDnd ? 8 : 0);
}

nlohmann::json ParseOrNull(const std::string& text) {
    return nlohmann::json::parse(text, nullptr, false);
}

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Notifications().CallStatic(
        "registerChannel",
        {channel.id, channel.name, channel.description, static_cast<std::int32_t>(channel.importance),
         ChannelFlags(channel), static_cast<std::int32_t>(channel.lockScreenVisibility)});
}

int LocalNotifications::Schedule(const LocalNotification& notification) {
    const std::int32_t id = Notifications().CallStaticInt(
        "schedule", {notification.channelId, notification.title, notification.text,
                     notification.fireTime.ToString(), static_cast<std::int32_t>(notification.badgeNumber)});
    if (id == 0) {
        Log::Errorf("[Notifications] the system refused '{}' on {}", notification.title,
                    notification.channelId);
    }
    return id;
}

void LocalNotifications::CancelAll() {
    Notifications().CallStatic("cancelAll");
}

std::vector<PendingNotification> LocalNotifications::Pending() {
    std::vector<PendingNotification> pending;
    const nlohmann::json list = ParseOrNull(Notifications().CallStaticString("pending"));
    if (!list.is_array()) {
        return pending;
    }
    for (const nlohmann::json& entry : list) {
        const auto fireTime = LocalDateTime::Parse(entry.value("fireTime", std::string()));
        if (!entry.is_object() || !fireTime) {
            continue;
        }
        pending.push_back(PendingNotification{
            entry.value("id", 0),
            LocalNotification{entry.value("channel", std::string()), entry.value("title", std::string()),
                              entry.value("text", std::string()), *fireTime, entry.value("badgeNumber", 0)}});
    }
    return pending;
}

std::optional<NotificationChannel> LocalNotifications::Channel(std::string_view id) {
    const nlohmann::json json = ParseOrNull(Notifications().CallStaticString("channel", {std::string(id)}));
    if (!json.is_object()) {
        return std::nullopt;
    }
    const int flags = json.value("flags", 0);
    NotificationChannel channel;
    channel.id = json.value("id", std::string(id));
    channel.name = json.value("name", std::string());
    channel.description = json.value("description", std::string());
    channel.importance = static_cast<NotificationImportance>(json.value("importance", 3));
    channel.showBadge = (flags & 1) != 0;
    channel.enableLights = (flags & 2) != 0;
    channel.enableVibration = (flags & 4) != 0;
    channel.canBypassDnd = (flags & 8) != 0;
    channel.lockScreenVisibility = static_cast<LockScreenVisibility>(json.value("lockScreenVisibility", 1));
    return channel;
}

void LocalNotifications::ShowDue() {
    // The system shows them.
}

}  // namespace engine
