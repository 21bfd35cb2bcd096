/*
 * Gives each notification enum value a fixed name; the desktop store writes these names to its
 * file and matches them when reading, so renaming one makes older entries fall back to a default.
 */
#include "platform/notify/LocalNotifications.h"

namespace engine {

std::string_view NotificationImportanceName(NotificationImportance importance) {
    switch (importance) {
        case NotificationImportance::None:
            return "None";
        case NotificationImportance::Min:
            return "Min";
        case NotificationImportance::Low:
            return "Low";
        case NotificationImportance::Default:
            return "Default";
        case NotificationImportance::High:
            return "High";
    }
    // Reached only by a number cast to the enum that matches none of its values.
    return "Default";
}

std::string_view LockScreenVisibilityName(LockScreenVisibility visibility) {
    switch (visibility) {
        case LockScreenVisibility::Secret:
            return "Secret";
        case LockScreenVisibility::Private:
            return "Private";
        case LockScreenVisibility::Public:
            return "Public";
    }
    return "Private";
}

}  // namespace engine
