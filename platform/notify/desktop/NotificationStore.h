#pragma once

#include <filesystem>
#include <vector>

#include "platform/notify/LocalNotifications.h"

namespace engine {

// The desktop's stand-in for the system's notification database: channels, pending
// notifications and the next id, kept in one JSON file that is rewritten whole (through a
// temporary file) after every change.
struct NotificationStore {
    std::vector<NotificationChannel> channels;
    std::vector<PendingNotification> pending;
    int nextId = 1;

    // An unreadable or malformed file gives an empty store, with a warning.
    static NotificationStore Load(const std::filesystem::path& file);
    bool Save(const std::filesystem::path& file) const;
};

}  // namespace engine
