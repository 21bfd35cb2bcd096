#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

// A template made once, on first use, and kept across scene loads: the desktop's stand-ins for
// what a phone's system draws over the game (the SDK's ads, notification banners).
class OverlayTemplate {
public:
    using SetUp = std::function<void(SceneObject& overlay)>;

    // `logTag` and `whatIsLost` make the warning when the template is missing:
    // "[Notifications] no template NotificationToast: due notifications are only logged".
    OverlayTemplate(std::string_view templatePath, std::string_view logTag, std::string_view whatIsLost);

    // The overlay, made and given to `setUp` on the first call; nullptr (warned once) when the
    // template is missing.
    SceneObject* Get(const SetUp& setUp);
    // The overlay once made, else nullptr.
    SceneObject* Made() const { return root_.Get(); }

private:
    std::string templatePath_;
    std::string logTag_;
    std::string whatIsLost_;
    Ref<SceneObject> root_;
    bool missing_ = false;
};

}  // namespace engine
