/*
 * Schedules a morning and an evening reminder at start-up and reports the notification state for
 * the automation dump. Init takes the texts from the config asset, picks an item for each hour,
 * translates it and passes it through SendNotificationAtHour, which chooses today or tomorrow, to
 * AndroidNotificationSender. The dump reads the channel and the pending list from the notification
 * service itself, so it shows what is really scheduled.
 */
#include "framework/notify/NotificationsManager.h"

#include "framework/core/ListExtensions.h"
#include "framework/core/ResourcesManager.h"
#include "framework/notify/AndroidNotificationSender.h"
#include "framework/notify/NotificationsConfig.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/base/Log.h"
#include "platform/loc/Loc.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/time/DeviceClock.h"

namespace corvane {
namespace {

// The asset holds localization terms; a plain text is sent as it is.
std::string Localized(const std::string& text) {
    return engine::Loc::Has(text) ? engine::Loc::Get(text) : text;
}

void SendRandomItemAtHour(const std::vector<NotificationItem>& items, std::int32_t hour) {
    // The morning and evening calls pick separately from the same list, so nothing here keeps them
    // from choosing the same item.
    const NotificationItem& item = ListExtensions::GetRandomItem(items);
    NotificationsManager::SendNotificationAtHour(Localized(item.Title), Localized(item.Desc), hour);
}

nlohmann::ordered_json ChannelJson(const engine::NotificationChannel& channel) {
    return {{"id", channel.id},
            {"name", channel.name},
            {"description", channel.description},
            {"importance", engine::NotificationImportanceName(channel.importance)},
            {"showBadge", channel.showBadge},
            {"enableLights", channel.enableLights},
            {"enableVibration", channel.enableVibration},
            {"canBypassDnd", channel.canBypassDnd},
            {"lockScreenVisibility", engine::LockScreenVisibilityName(channel.lockScreenVisibility)}};
}

}  // namespace

void NotificationsManager::Init() {
    // Registered before the early return, so the dump section exists even when there are no
    // reminder texts.
    engine::AutomationHooks::Main().SetDumpSection("notifications", &DumpJson);
    const auto config = ResourcesManager::GetAsset<NotificationsConfig>();
    if (!config || config->NotificationItems.empty()) {
        return;
    }
    SendRandomItemAtHour(config->NotificationItems, MorningHour);
    SendRandomItemAtHour(config->NotificationItems, EveningHour);
}

void NotificationsManager::SendNotificationAtHour(const std::string& title, const std::string& text,
                                                  std::int32_t hour) {
    const engine::LocalDateTime now = engine::DeviceClock::Now();
    const engine::LocalDateTime target = now.Date().AddSeconds(std::int64_t{hour} * 3600);
    // An hour that is striking right now counts as past: for hour 12, 11:59 gives 0 and 12:00
    // sharp gives 1.
    const std::int32_t dayDelay = target <= now ? 1 : 0;
    engine::Log::Infof(" SendNotificationAtHour : title:{0}, text:{1}, dayDelay:{2}, hour:{3}, ", title, text,
                       dayDelay, hour);
    AndroidNotificationSender::SendNotification(title, text, dayDelay, hour, 0, 0);
}

nlohmann::ordered_json NotificationsManager::DumpJson() {
    const auto channel = engine::LocalNotifications::Channel(AndroidNotificationSender::ChannelId);
    nlohmann::ordered_json pending = nlohmann::ordered_json::array();
    for (const engine::PendingNotification& entry : engine::LocalNotifications::Pending()) {
        const engine::LocalNotification& n = entry.notification;
        pending.push_back({{"id", entry.id},
                           {"title", n.title},
                           {"text", n.text},
                           {"fireTime", n.fireTime.ToString()},
                           {"badgeNumber", n.badgeNumber},
                           {"channel", n.channelId}});
    }
    // Taken before the array is moved into the result, since a moved-from array would count 0.
    const std::size_t count = pending.size();
    // An unregistered channel is written as null, which keeps the key in place.
    return {{"channel", channel ? ChannelJson(*channel) : nlohmann::ordered_json(nullptr)},
            {"count", count},
            {"pending", std::move(pending)}};
}

}  // namespace corvane
