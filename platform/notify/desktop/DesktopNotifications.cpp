// The desktop's local notifications: the system's database is a file in the data folder, and a
// notification that falls due while the game runs becomes a toast over the game.
#include <algorithm>
#include <filesystem>

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/notify/desktop/NotificationStore.h"
#include "platform/notify/desktop/NotificationToast.h"
#include "platform/time/DeviceClock.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "notifications.json";

struct Service {
    std::filesystem::path folder;  // the data folder the store below was read from
    std::filesystem::path file;
    NotificationStore store;
    NotificationToast toast;
};

Service& Shared() {
    static Service service;
    return service;
}

void Save(Service& service) {
    service.store.Save(service.file);
}

// What fell due while the game was closed went to the desktop's notification area, so to speak:
// it is logged and dropped, not shown over a game that has only just started.
void DropPastDue(Service& service) {
    const LocalDateTime now = DeviceClock::Now();
    auto& pending = service.store.pending;
    const auto past =
        std::stable_partition(pending.begin(), pending.end(),
                              [now](const PendingNotification& p) { return p.notification.fireTime > now; });
    for (auto it = past; it != pending.end(); ++it) {
        Log::Infof("[Notifications] due while the game was closed: #{} {} ({}) at {}", it->id,
                   it->notification.title, it->notification.text, it->notification.fireTime.ToString());
    }
    if (past != pending.end()) {
        pending.erase(past, pending.end());
        Save(service);
    }
}

// The store of the current data folder; tests and --data-dir may point it elsewhere.
Service& Current() {
    Service& service = Shared();
    const std::filesystem::path& folder = DataFolder::Path();
    if (folder != service.folder) {
        service.folder = folder;
        service.file = folder / kFileName;
        service.store = NotificationStore::Load(service.file);
        DropPastDue(service);
    }
    return service;
}

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Service& service = Current();
    auto& channels = service.store.channels;
    const auto found = std::find_if(channels.begin(), channels.end(),
                                    [&](const NotificationChannel& known) { return known.id == channel.id; });
    if (found != channels.end()) {
        *found = channel;
    } else {
        channels.push_back(channel);
    }
    Save(service);
}

int LocalNotifications::Schedule(const LocalNotification& notification) {
    Service& service = Current();
    if (!Channel(notification.channelId)) {
        Log::Errorf("[Notifications] no channel {}: '{}' is not scheduled", notification.channelId,
                    notification.title);
        return 0;
    }
    const int id = service.store.nextId++;
    service.store.pending.push_back(PendingNotification{id, notification});
    Save(service);
    return id;
}

void LocalNotifications::CancelAll() {
    Service& service = Current();
    service.store.pending.clear();
    service.store.nextId = 1;
    Save(service);
}

std::vector<PendingNotification> LocalNotifications::Pending() {
    return Current().store.pending;
}

std::optional<NotificationChannel> LocalNotifications::Channel(std::string_view id) {
    for (const NotificationChannel& channel : Current().store.channels) {
        if (channel.id == id) {
            return channel;
        }
    }
    return std::nullopt;
}

void LocalNotifications::ShowDue() {
    Service& service = Current();
    service.toast.Update();
    auto& pending = service.store.pending;
    if (pending.empty()) {
        return;
    }
    const LocalDateTime now = DeviceClock::Now();
    std::vector<PendingNotification> due;
    std::erase_if(pending, [&](const PendingNotification& p) {
        if (p.notification.fireTime > now) {
            return false;
        }
        due.push_back(p);
        return true;
    });
    if (due.empty()) {
        return;
    }
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a.notification.fireTime < b.notification.fireTime;
    });
    for (const PendingNotification& p : due) {
        Log::Infof("[Notifications] shown #{} on {}: {} | {}", p.id, p.notification.channelId,
                   p.notification.title, p.notification.text);
        service.toast.Show(p.notification.title, p.notification.text);
    }
    Save(service);
}

}  // namespace engine
