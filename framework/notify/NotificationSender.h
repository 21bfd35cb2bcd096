#pragma once

#include <string_view>

#include "framework/notify/AndroidNotificationSender.h"
#include "platform/core/Component.h"

namespace corvane {

// The sender's foot in the scene: while the app was away the system may have shown or dropped
// notifications, so each return of focus sends this run's notifications again.
class NotificationSender : public engine::Component, public AndroidNotificationSender {
public:
    static constexpr std::string_view kTypeName = "NotificationSender";

protected:
    void OnAppFocus(bool focused) override;
};

}  // namespace corvane
