#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/bridge/JavaValues.h"

namespace engine {

namespace detail {
class JavaClassPeer;
}  // namespace detail

// A handle to a Java class by name, for its static methods. On Android the calls go through
// JNI; on the desktop the classes the game talks to are simulated (see JavaRuntime.h).
//
//     JavaClass activity = JavaClass::ForName("com.velmor.MainActivity");
//     activity.CallStatic("ShowBanner", {sceneId, "Bottom"});
//     bool ready = activity.CallStaticBool("IsRewardVideoReady");
class JavaClass {
public:
    JavaClass() = default;

    // Empty (with an error in the log) when there is no such class. Taking the first handle
    // also starts the delivery of the host's messages (HostMessages).
    static JavaClass ForName(std::string_view className);

    bool IsValid() const { return peer_ != nullptr; }
    explicit operator bool() const { return IsValid(); }
    const std::string& Name() const { return name_; }

    // Calls on an empty handle, to an unknown method or with a result of another type log an
    // error and give the type's zero value.
    void CallStatic(std::string_view method, JavaArguments args = {}) const;
    bool CallStaticBool(std::string_view method, JavaArguments args = {}) const;
    std::int32_t CallStaticInt(std::string_view method, JavaArguments args = {}) const;
    float CallStaticFloat(std::string_view method, JavaArguments args = {}) const;
    std::string CallStaticString(std::string_view method, JavaArguments args = {}) const;

private:
    JavaClass(std::string name, std::shared_ptr<detail::JavaClassPeer> peer)
        : name_(std::move(name)), peer_(std::move(peer)) {}
    JavaResult Invoke(std::string_view method, JavaArguments args) const;
    template <typename T>
    T InvokeAs(std::string_view method, JavaArguments args) const;

    std::string name_;
    std::shared_ptr<detail::JavaClassPeer> peer_;
};

// The current activity's system services.
class AndroidActivity {
public:
    // The "vibrator" service; null when the device has none.
    static JavaObject VibratorService();
};

}  // namespace engine
