#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/time/LocalDateTime.h"

namespace engine {

enum class NotificationImportance : std::uint8_t { None, Min, Low, Default, High };
// How much of a notification the lock screen shows.
enum class LockScreenVisibility : std::uint8_t { Secret, Private, Public };

// A channel as the system asks an app to declare it before posting on it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    bool showBadge = true;
    bool enableLights = false;
    bool enableVibration = false;
    bool canBypassDnd = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

// What the app asks to be shown at a local date and time.
struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    LocalDateTime fireTime;
    int badgeNumber = 0;
};

struct PendingNotification {
    int id = 0;  // given by Schedule, unique among this app's notifications
    LocalNotification notification;
};

// The device's local-notification service. Everything is on the main thread.
//
// On a phone the system keeps, shows and forgets the notifications, also while the app is
// closed. On the desktop the pending list lives in "notifications.json" in the data folder, so it
// outlasts the run as the system's would; a notification that falls due while the game runs is
// shown as a toast over the game and written to the log, one that fell due while the game was
// closed is only logged when the list is next read.
class LocalNotifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    // The id of the scheduled notification; 0 (with an error in the log) when its channel was
    // never registered.
    static int Schedule(const LocalNotification& notification);
    // Forgets every pending notification of this app.
    static void CancelAll();
    static std::vector<PendingNotification> Pending();
    static std::optional<NotificationChannel> Channel(std::string_view id);

    // Shows what has fallen due by the device clock; the desktop calls it every frame, a phone's
    // system needs no help.
    static void ShowDue();
};

std::string_view NotificationImportanceName(NotificationImportance importance);
std::string_view LockScreenVisibilityName(LockScreenVisibility visibility);

}  // namespace engine
