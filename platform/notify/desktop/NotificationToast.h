#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/OverlayTemplate.h"

namespace engine {

// The banner a desktop shows for a notification that falls due while the game runs: the
// template "NotificationToast" over everything, one notification at a time for a few seconds of
// real time, the others queued behind it.
class NotificationToast {
public:
    static constexpr std::string_view kTemplate = "NotificationToast";
    static constexpr double kShownSeconds = 4.0;

    void Show(std::string title, std::string text);
    // Hides the toast whose time is up and brings on the next one.
    void Update();

private:
    struct Message {
        std::string title;
        std::string text;
    };

    SceneObject* Overlay();
    void Present(const Message& message);

    std::deque<Message> queue_;
    OverlayTemplate overlay_{kTemplate, "[Notifications]", "due notifications are only logged"};
    double hideAt_ = 0.0;
    bool showing_ = false;
};

}  // namespace engine
