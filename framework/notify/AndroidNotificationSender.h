#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/notify/NotificationInfo.h"
#include "platform/time/LocalDateTime.h"

namespace corvane {

// Sends local notifications on the app's one channel through the device's notification service
// and remembers every notification sent in this run, so that they can all be sent again
// (ReSendNotification) with fresh fire times and badge numbers counted from 1.
class AndroidNotificationSender {
public:
    static constexpr std::string_view ChannelId = "channel_id";
    static constexpr std::string_view ChannelName = "Default Channel";
    static constexpr std::string_view ChannelDescription = "Generic notifications";
    static constexpr std::string_view BehaviourName = "NotificationBehaviour";

    // Once per run: the list of this run's notifications, the channel reset, and the object
    // whose NotificationSender sends them again when the app regains focus.
    static void Init();
    // Badge numbers start at 1 again, every notification of this app is cancelled and the
    // channel is registered anew.
    static void ResetNotificationChannel();

    static void SendNotification(std::string title, std::string text, std::int32_t day, std::int32_t hour,
                                 std::int32_t minute, std::int32_t second);
    static void SendNotification(const NotificationInfo& notificationInfo);
    // Cancels everything and sends this run's notifications again, in their order.
    static void ReSendNotification();

    // Today's date at the info's time of day, plus its days; a time not later than now moves on
    // by whole days to the first one still ahead.
    static engine::LocalDateTime GetNotificationTime(const NotificationInfo& notificationInfo);

    static bool IsInitialized() { return isInitialized_; }
    static std::int32_t NotificationId() { return notificationId_; }
    static const std::vector<NotificationInfo>& NotificationInfos() { return notificationInfos_; }

    // Forgets the class-wide state, as at the start of a run (tests).
    static void ResetClassState();

private:
    static inline bool isInitialized_ = false;
    static inline std::int32_t notificationId_ = 1;
    static inline std::vector<NotificationInfo> notificationInfos_;
};

}  // namespace corvane
