#include "platform/notify/desktop/NotificationToast.h"

#include "platform/base/Log.h"
#include "platform/core/Prefab.h"
#include "platform/time/Clock.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiComponentTypes.h"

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
    if (root_ || missing_) {
        return root_.Get();
    }
    RegisterUiComponentTypes();
    SceneObject* overlay = Prefabs::Instantiate(kTemplate);
    if (!overlay) {
        missing_ = true;
        Log::Warningf("[Notifications] no template {}: due notifications are only logged", kTemplate);
        return nullptr;
    }
    KeepAcrossSceneLoads(*overlay);
    overlay->SetActive(false);
    root_ = overlay;
    return overlay;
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
        if (showing_ && root_) {
            root_->SetActive(false);
        }
        showing_ = false;
        return;
    }
    Present(queue_.front());
    queue_.pop_front();
    showing_ = true;
    hideAt_ = now + kShownSeconds;
}

}  // namespace engine
