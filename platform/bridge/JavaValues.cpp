/*
 * Turns the game's calls on Java objects into calls on their peers, and the results back into C++
 * types. InvokeOn guards against a null object, InvokeAs adds the type check of ResultAs, and the
 * public calls only choose the type. Failures are logged and give a zero value, so callers that
 * must tell a failure from a real zero have to test the handle themselves.
 */
#include "platform/bridge/JavaValues.h"

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/bridge/JavaRuntime.h"

namespace engine {
namespace detail {
namespace {

// Names the expected type in the mismatch error. Types other than the three tested read as
// "String".
template <typename T>
constexpr std::string_view JavaTypeName() {
    if constexpr (std::is_same_v<T, bool>) {
        return "boolean";
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return "int";
    } else if constexpr (std::is_same_v<T, float>) {
        return "float";
    } else {
        return "String";
    }
}

std::string_view ResultTypeName(const JavaResult& result) {
    // The order must match the alternatives of JavaResult, since index() picks the name: a float
    // result has index 3 and reads "float". A new alternative needs its name at the same position.
    constexpr std::string_view names[] = {"void", "boolean", "int", "float", "String"};
    return names[result.index()];
}

}  // namespace

template <typename T>
T ResultAs(const JavaResult& result, std::string_view where) {
    // Nothing is converted: an int result asked for as a float is a mismatch and gives 0.
    if (const T* value = std::get_if<T>(&result)) {
        return *value;
    }
    Log::Errorf("[JavaBridge] {} gave {} where {} was expected", where, ResultTypeName(result),
                JavaTypeName<T>());
    return T{};
}

// The template's body is in this file alone, so other files can link only to the types
// instantiated here.
template bool ResultAs<bool>(const JavaResult&, std::string_view);
template std::int32_t ResultAs<std::int32_t>(const JavaResult&, std::string_view);
template float ResultAs<float>(const JavaResult&, std::string_view);
template std::string ResultAs<std::string>(const JavaResult&, std::string_view);

}  // namespace detail

namespace {

JavaResult InvokeOn(const std::shared_ptr<detail::JavaObjectPeer>& peer, std::string_view method,
                    JavaArguments args) {
    if (!peer) {
        Log::Errorf("[JavaBridge] {} called on a null object", method);
        return {};
    }
    return peer->Call(method, std::span<const JavaArgument>(args.begin(), args.size()));
}

template <typename T>
T InvokeAs(const std::shared_ptr<detail::JavaObjectPeer>& peer, std::string_view method, JavaArguments args) {
    // For a null object InvokeOn has already logged the error, so ResultAs is skipped; it would
    // log again about a void result.
    JavaResult result = InvokeOn(peer, method, args);
    return peer ? detail::ResultAs<T>(result, fmt::format("{}.{}", peer->ClassName(), method)) : T{};
}

}  // namespace

std::string JavaArgument::Describe() const {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            // std::to_string takes only numbers, so text and objects need branches of their own,
            // chosen at compile time. The number 42 gives "42", and an empty object handle gives
            // "null".
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, JavaObject>) {
                return value ? std::string(value.ClassName()) : std::string("null");
            } else {
                return std::to_string(value);
            }
        },
        value_);
}

JavaObject JavaObject::New(std::string_view className) {
    std::shared_ptr<detail::JavaClassPeer> javaClass = detail::FindJavaClass(className);
    // An unknown class and one that gives no instance both end in the same error and a null
    // handle.
    std::shared_ptr<detail::JavaObjectPeer> object = javaClass ? javaClass->NewObject() : nullptr;
    if (!object) {
        Log::Errorf("[JavaBridge] cannot make a new {}", className);
        return JavaObject();
    }
    return JavaObject(std::move(object));
}

std::string_view JavaObject::ClassName() const {
    return peer_ ? peer_->ClassName() : std::string_view("null");
}

void JavaObject::Call(std::string_view method, JavaArguments args) const {
    InvokeOn(peer_, method, args);
}

bool JavaObject::CallBool(std::string_view method, JavaArguments args) const {
    return InvokeAs<bool>(peer_, method, args);
}

std::int32_t JavaObject::CallInt(std::string_view method, JavaArguments args) const {
    return InvokeAs<std::int32_t>(peer_, method, args);
}

std::string JavaObject::CallString(std::string_view method, JavaArguments args) const {
    return InvokeAs<std::string>(peer_, method, args);
}

}  // namespace engine
