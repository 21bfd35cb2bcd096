#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

namespace detail {
class JavaObjectPeer;
}  // namespace detail

class JavaArgument;
using JavaArguments = std::initializer_list<JavaArgument>;

// A Java object held by the game: "java.util.HashMap" built for a call, the activity's vibrator.
// Copies share the object; a default-made handle is Java's null.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<detail::JavaObjectPeer> peer) : peer_(std::move(peer)) {}

    // A new object through the class's no-argument constructor; null (with an error in the log)
    // when the class is unknown or cannot be made that way.
    static JavaObject New(std::string_view className);

    bool IsNull() const { return peer_ == nullptr; }
    explicit operator bool() const { return !IsNull(); }
    std::string_view ClassName() const;

    // Calls on a null object or with a result of another type log an error and give the
    // type's zero value, as a caught Java exception would leave the game.
    void Call(std::string_view method, JavaArguments args = {}) const;
    bool CallBool(std::string_view method, JavaArguments args = {}) const;
    std::int32_t CallInt(std::string_view method, JavaArguments args = {}) const;
    std::string CallString(std::string_view method, JavaArguments args = {}) const;

    const std::shared_ptr<detail::JavaObjectPeer>& Peer() const { return peer_; }

private:
    std::shared_ptr<detail::JavaObjectPeer> peer_;
};

// One argument of a Java call: text, a Java int or long, or an object.
class JavaArgument {
public:
    using Value = std::variant<std::string, std::int32_t, std::int64_t, JavaObject>;

    JavaArgument(std::string text) : value_(std::move(text)) {}
    JavaArgument(std::string_view text) : value_(std::string(text)) {}
    JavaArgument(const char* text) : value_(std::string(text)) {}
    JavaArgument(std::int32_t number) : value_(number) {}
    JavaArgument(std::int64_t number) : value_(number) {}
    JavaArgument(JavaObject object) : value_(std::move(object)) {}

    const Value& Get() const { return value_; }
    const std::string* Text() const { return std::get_if<std::string>(&value_); }
    const JavaObject* Object() const { return std::get_if<JavaObject>(&value_); }
    // The value as it would print in a log line.
    std::string Describe() const;

private:
    Value value_;
};

// What a Java method gave back: nothing (void), a boolean, an int, a float or a string.
using JavaResult = std::variant<std::monostate, bool, std::int32_t, float, std::string>;

namespace detail {

// The Java side of the bridge for one object: JNI on Android, a simulation on the desktop.
class JavaObjectPeer {
public:
    virtual ~JavaObjectPeer() = default;
    virtual std::string_view ClassName() const = 0;
    virtual JavaResult Call(std::string_view method, std::span<const JavaArgument> args) = 0;
};

// Converts a result to the type the caller asked for, logging a mismatch as an error.
template <typename T>
T ResultAs(const JavaResult& result, std::string_view where);

}  // namespace detail
}  // namespace engine
