/*
 * Makes static Java calls through a handle that pairs a class name with its peer. Invoke passes
 * the arguments to the peer, and InvokeAs turns the result into the type asked for, naming
 * "Class.method" in the error when the types differ.
 */
#include "platform/bridge/JavaClass.h"

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/bridge/HostMessages.h"
#include "platform/bridge/JavaRuntime.h"

namespace engine {

JavaClass JavaClass::ForName(std::string_view className) {
    std::shared_ptr<detail::JavaClassPeer> peer = detail::FindJavaClass(className);
    if (!peer) {
        Log::Errorf("[JavaBridge] no Java class {}", className);
        return JavaClass();
    }
    // Hosts only call back after they have been reached, so delivery need not run before.
    HostMessages::StartDelivery();
    return JavaClass(std::string(className), std::move(peer));
}

JavaResult JavaClass::Invoke(std::string_view method, JavaArguments args) const {
    if (!peer_) {
        Log::Errorf("[JavaBridge] static {} called through an empty class handle", method);
        return {};
    }
    // The span only views the caller's argument list, which ends with the calling expression, so a
    // peer must copy what it wants to keep.
    return peer_->CallStatic(method, std::span<const JavaArgument>(args.begin(), args.size()));
}

// The typed calls below instantiate this template. A further result type also needs its ResultAs
// instantiation in JavaValues.cpp.
template <typename T>
T JavaClass::InvokeAs(std::string_view method, JavaArguments args) const {
    JavaResult result = Invoke(method, args);
    // An empty handle has already said so; a second line about the result would only repeat it.
    return peer_ ? detail::ResultAs<T>(result, fmt::format("{}.{}", name_, method)) : T{};
}

void JavaClass::CallStatic(std::string_view method, JavaArguments args) const {
    // The result is dropped unchecked, so a method that returns a value is no error here.
    Invoke(method, args);
}

bool JavaClass::CallStaticBool(std::string_view method, JavaArguments args) const {
    return InvokeAs<bool>(method, args);
}

std::int32_t JavaClass::CallStaticInt(std::string_view method, JavaArguments args) const {
    return InvokeAs<std::int32_t>(method, args);
}

float JavaClass::CallStaticFloat(std::string_view method, JavaArguments args) const {
    return InvokeAs<float>(method, args);
}

std::string JavaClass::CallStaticString(std::string_view method, JavaArguments args) const {
    return InvokeAs<std::string>(method, args);
}

// Without a service the handle is null, and calls on it log an error.
JavaObject AndroidActivity::VibratorService() {
    return JavaObject(detail::FindVibratorService());
}

}  // namespace engine
