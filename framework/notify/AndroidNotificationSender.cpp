/*
 * Schedules local notifications and keeps a list of what was asked for, so the whole set can be
 * scheduled again. The public overload with separate values runs Init, stores the request and
 * hands it to the overload that does the scheduling; ReSendNotification resets the channel and
 * passes each stored request to that same overload. The fire time is worked out anew on every
 * send. All state is static and has no lock.
 */
#include "framework/notify/AndroidNotificationSender.h"

#include "framework/notify/NotificationSender.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/time/DeviceClock.h"

namespace corvane {

void AndroidNotificationSender::Init() {
    if (isInitialized_) {
        return;
    }
    notificationInfos_.clear();
    ResetNotificationChannel();
    // The persistent scene outlives every scene load.
    engine::Scenes::Persistent().CreateObject(std::string(BehaviourName)).AddComponent<NotificationSender>();
    isInitialized_ = true;
}

void AndroidNotificationSender::ResetNotificationChannel() {
    notificationId_ = 1;
    engine::LocalNotifications::CancelAll();
    engine::LocalNotifications::RegisterChannel(engine::NotificationChannel{
        .id = std::string(ChannelId),
        .name = std::string(ChannelName),
        .description = std::string(ChannelDescription),
        .importance = engine::NotificationImportance::High,
        .showBadge = true,
        .enableLights = true,
        .enableVibration = false,
        .canBypassDnd = false,
        .lockScreenVisibility = engine::LockScreenVisibility::Public,
    });
}

void AndroidNotificationSender::SendNotification(std::string title, std::string text, std::int32_t day,
                                                 std::int32_t hour, std::int32_t minute,
                                                 std::int32_t second) {
    // Must come before the entry is stored: the first Init empties the list and cancels what is
    // scheduled, so an entry added earlier would be lost.
    Init();
    notificationInfos_.push_back(
        NotificationInfo{std::move(title), std::move(text), day, hour, minute, second});
    SendNotification(notificationInfos_.back());
}

void AndroidNotificationSender::SendNotification(const NotificationInfo& notificationInfo) {
    engine::LocalNotifications::Schedule(engine::LocalNotification{
        .channelId = std::string(ChannelId),
        .title = notificationInfo.title,
        .text = notificationInfo.text,
        .fireTime = GetNotificationTime(notificationInfo),
        .badgeNumber = notificationId_,
    });
    // Raised after the send, so the first notification after a reset carries badge number 1 and
    // the next one 2.
    ++notificationId_;
}

void AndroidNotificationSender::ReSendNotification() {
    if (!isInitialized_ || notificationInfos_.empty()) {
        return;
    }
    // Cancelling first keeps notifications that are still pending from being scheduled twice.
    ResetNotificationChannel();
    // Sending does not add to the list, so iterating it while sending is safe.
    for (const NotificationInfo& info : notificationInfos_) {
        SendNotification(info);
    }
}

engine::LocalDateTime AndroidNotificationSender::GetNotificationTime(
    const NotificationInfo& notificationInfo) {
    // Day 1, hour 9 means 09:00 tomorrow. The hours and minutes are widened to 64 bits before
    // multiplying, so the products cannot overflow.
    const engine::LocalDateTime asked =
        engine::DeviceClock::Today()
            .AddSeconds(std::int64_t{notificationInfo.hour} * 3600 +
                        std::int64_t{notificationInfo.minute} * 60 + notificationInfo.second)
            .AddDays(notificationInfo.day);
    // Sent again later in the day (focus back after 18:00), a reminder's time may have passed: a
    // time in the past would fire at once, so it goes to the next day that still has it ahead.
    const engine::LocalDateTime now = engine::DeviceClock::Now();
    if (asked > now) {
        return asked;
    }
    constexpr std::int64_t kSecondsPerDay = 86400;
    // Asked for 12:00 and sent at 18:30, the gap is 23400 s: 23400 / 86400 + 1 = 1 day, so 12:00
    // tomorrow. A gap of zero also moves one day on.
    return asked.AddSeconds(((now - asked).count() / kSecondsPerDay + 1) * kSecondsPerDay);
}

// Clears only these fields, not the scheduled notifications or the scene object. The next Init
// runs in full again.
void AndroidNotificationSender::ResetClassState() {
    isInitialized_ = false;
    notificationId_ = 1;
    notificationInfos_.clear();
}

}  // namespace corvane
