#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/bridge/JavaValues.h"

namespace engine::detail {

// The Java side of the bridge for one class.
class JavaClassPeer {
public:
    virtual ~JavaClassPeer() = default;
    virtual JavaResult CallStatic(std::string_view method, std::span<const JavaArgument> args) = 0;
    // A new instance through the no-argument constructor; nothing when there is none.
    virtual std::shared_ptr<JavaObjectPeer> NewObject() { return nullptr; }
};

// The one platform-specific part of the bridge. The desktop build serves "java.util.HashMap",
// the vibrator and the publisher's host activity "com.velmor.MainActivity" (DesktopSdkHost);
// the Android port answers these through JNI.
std::shared_ptr<JavaClassPeer> FindJavaClass(std::string_view className);
std::shared_ptr<JavaObjectPeer> FindVibratorService();

}  // namespace engine::detail
