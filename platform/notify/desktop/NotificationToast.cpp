/*
 * Shows queued messages one at a time in a single overlay. Show queues a message and calls Update
 * at once when no toast is up; otherwise the message waits until Update finds the current one's
 * time over. Update has to be called regularly, or a toast stays up.
 */
#include "platform/notify/desktop/NotificationToast.h"

#include "platform/base/Log.h"
#include "platform/time/Clock.h"
#include "platform/ui/TextLabel.h"

namespace engine {
namespace {

void SetLabel(SceneObject& overlay, std::string_view path, std::string text) {
    SceneObject* object = overlay.Find(path);
    if (auto* label = object ? object->GetComponent<TextLabel>() : nullptr) {
        label->SetText(std::move(text));
    }
}

}  // namespace

SceneObject* NotificationToast::Overlay() {
    return overlay_.Get([](SceneObject& overlay) { overlay.SetActive(false); });
}

void NotificationToast::Show(std::string title, std::string text) {
    queue_.push_back(Message{std::move(title), std::move(text)});
    if (!showing_) {
        Update();
    }
}

void NotificationToast::Present(const Message& message) {
    SceneObject* overlay = Overlay();
    if (!overlay) {
        // Without an overlay the message still leaves the queue and takes its turn's time.
        return;
    }
    SetLabel(*overlay, "panel/title", message.title);
    SetLabel(*overlay, "panel/text", message.text);
    overlay->SetActive(true);
}

void NotificationToast::Update() {
    const double now = Clock::RealTimeSinceStartup();
    if (showing_ && now < hideAt_) {
        return;
    }
    if (queue_.empty()) {
        if (SceneObject* overlay = overlay_.Made(); showing_ && overlay) {
            overlay->SetActive(false);
        }
        showing_ = false;
        return;
    }
    Present(queue_.front());
    queue_.pop_front();
    showing_ = true;
    // A toast shown at 10.0 holds until 14.0; a message queued at 11.0 then replaces its texts
    // without hiding the overlay in between.
    hideAt_ = now + kShownSeconds;
}

}  // namespace engine
