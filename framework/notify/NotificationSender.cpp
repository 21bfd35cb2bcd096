/*
 * Sends this run's notifications again when focus returns; losing it does nothing.
 */
#include "framework/notify/NotificationSender.h"

namespace corvane {

void NotificationSender::OnAppFocus(bool focused) {
    if (focused) {
        ReSendNotification();
    }
}

}  // namespace corvane
