#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace corvane {

// The argument types the event bus carries, with the names its error texts show.
template <typename T>
struct MessengerArgument;
template <>
struct MessengerArgument<int> {
    static constexpr std::string_view Name = "Callback<int>";
};
template <>
struct MessengerArgument<bool> {
    static constexpr std::string_view Name = "Callback<bool>";
};
template <>
struct MessengerArgument<double> {
    static constexpr std::string_view Name = "Callback<double>";
};

template <typename T>
concept MessengerArgumentType = requires {
    MessengerArgument<T>::Name;
};

// Who a handler is: the object plus the method (or the free function), so that removing
// (obj, &Class::Method) finds exactly the registration that (obj, &Class::Method) added.
class CallbackIdentity {
public:
    template <typename Method>
    static CallbackIdentity Of(const void* object, Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodBytes), "method pointer larger than expected");
        CallbackIdentity identity;
        identity.object_ = object;
        identity.methodType_ = &typeid(Method);
        std::memcpy(identity.method_.data(), &method, sizeof(Method));
        return identity;
    }
    // For lambdas and other callables: the caller names the registration with any address it
    // owns (often `this`) plus a number of its choosing, and removes it with the same pair.
    static CallbackIdentity Token(const void* owner, int tag = 0) {
        CallbackIdentity identity;
        identity.object_ = owner;
        identity.methodType_ = &typeid(TokenTag);
        identity.tag_ = tag;
        return identity;
    }

    friend bool operator==(const CallbackIdentity& a, const CallbackIdentity& b) {
        return a.object_ == b.object_ && *a.methodType_ == *b.methodType_ && a.method_ == b.method_ &&
               a.tag_ == b.tag_;
    }

private:
    // Room for a pointer to member function of a class with virtual bases on any ABI we ship.
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    struct TokenTag {};
    CallbackIdentity() = default;

    const void* object_ = nullptr;
    const std::type_info* methodType_ = &typeid(void);
    MethodBytes method_{};
    int tag_ = 0;
};

// One handler of an event that carries a T.
template <MessengerArgumentType T>
class Callback {
public:
    template <typename Class>
    Callback(Class* object, void (Class::*method)(T))
        : call_([object, method](T arg) { (object->*method)(arg); }),
          identity_(CallbackIdentity::Of(object, method)) {}
    template <typename Class>
    Callback(const Class* object, void (Class::*method)(T) const)
        : call_([object, method](T arg) { (object->*method)(arg); }),
          identity_(CallbackIdentity::Of(object, method)) {}
    Callback(void (*function)(T)) : call_(function), identity_(CallbackIdentity::Of(nullptr, function)) {}
    Callback(CallbackIdentity identity, std::function<void(T)> call)
        : call_(std::move(call)), identity_(identity) {}

    void operator()(T arg) const { call_(arg); }
    const CallbackIdentity& Identity() const { return identity_; }
    friend bool operator==(const Callback& a, const Callback& b) { return a.identity_ == b.identity_; }

private:
    std::function<void(T)> call_;
    CallbackIdentity identity_;
};

}  // namespace corvane
