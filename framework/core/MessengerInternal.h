/*
 * Stores handlers of different argument types in one table and gives them back with their type
 * restored. An entry holds its list without the type, next to the type's name, and the add, remove
 * and broadcast paths compare that name before the list is cast back and used. Adding and removing
 * build a changed copy of the list and swap it into the entry, while a broadcast just shares the
 * current one.
 */
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/MessengerCallback.h"
#include "framework/core/MessengerMode.h"

namespace corvane {

template <MessengerArgumentType T>
using InvocationList = std::shared_ptr<const std::vector<Callback<T>>>;

// The event table behind Messenger<T> and its checks. Main thread only. Each name's handler list
// is immutable once published: adding or removing publishes a new list, so a broadcast that took
// the old one (its snapshot) is never disturbed by handlers that change the table.
class MessengerInternal {
public:
    // Thrown when a required listener is missing or when the broadcast's argument type differs
    // from the listeners'.
    class BroadcastException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };
    // Thrown for an argument type that differs from the registered handlers', and for removing
    // from a name that has none.
    class ListenerException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr MessengerMode DEFAULT_MODE = MessengerMode::DONT_REQUIRE_LISTENER;

    template <MessengerArgumentType T>
    static void AddListener(std::string_view eventType, Callback<T> callback);
    template <MessengerArgumentType T>
    static void RemoveListener(std::string_view eventType, const Callback<T>& handler);
    // The handlers in registration order; empty when nobody listens.
    template <MessengerArgumentType T>
    static InvocationList<T> GetInvocationList(std::string_view eventType);

    static void OnListenerAdding(std::string_view eventType, std::string_view listenerType);
    static void OnListenerRemoving(std::string_view eventType, std::string_view listenerType);
    static void OnListenerRemoved(std::string_view eventType);
    static void OnBroadcasting(std::string_view eventType, MessengerMode mode);
    static BroadcastException CreateBroadcastSignatureException(std::string_view eventType);

    static bool HasEvent(std::string_view eventType);
    static std::size_t ListenerCount(std::string_view eventType);

private:
    struct Entry {
        // Views a constant with static lifetime, so it cannot dangle.
        std::string_view listenerType;
        std::shared_ptr<const void> handlers;  // const std::vector<Callback<T>> of that type
        // Equals the list's size; kept apart so that code without T can read it.
        std::size_t count = 0;
    };
    using EventTable = std::map<std::string, Entry, std::less<>>;

    static EventTable& eventTable();
    static Entry& EntryOf(std::string_view eventType);

    // Check listenerType against T first, as the cast itself verifies nothing. A null list stays
    // null.
    template <MessengerArgumentType T>
    static std::shared_ptr<const std::vector<Callback<T>>> HandlersOf(const Entry& entry) {
        return std::static_pointer_cast<const std::vector<Callback<T>>>(entry.handlers);
    }
};

template <MessengerArgumentType T>
void MessengerInternal::AddListener(std::string_view eventType, Callback<T> callback) {
    OnListenerAdding(eventType, MessengerArgument<T>::Name);
    Entry& entry = EntryOf(eventType);
    auto handlers = std::make_shared<std::vector<Callback<T>>>();
    if (auto current = HandlersOf<T>(entry)) {
        handlers->reserve(current->size() + 1);
        *handlers = *current;
    }
    handlers->push_back(std::move(callback));
    entry.listenerType = MessengerArgument<T>::Name;
    // Read before the move below leaves handlers null.
    entry.count = handlers->size();
    entry.handlers = std::move(handlers);
}

template <MessengerArgumentType T>
void MessengerInternal::RemoveListener(std::string_view eventType, const Callback<T>& handler) {
    OnListenerRemoving(eventType, MessengerArgument<T>::Name);
    Entry& entry = EntryOf(eventType);
    const auto current = HandlersOf<T>(entry);
    // Searched from the end, so a handler registered twice loses its latest registration; one that
    // is not found changes nothing and raises no error.
    for (auto it = current->rbegin(); it != current->rend(); ++it) {
        if (*it == handler) {
            auto handlers = std::make_shared<std::vector<Callback<T>>>(*current);
            // Turns the reverse position into an index: in a list of three, a match at rbegin
            // gives 3 - 1 = 2, the last element.
            handlers->erase(handlers->begin() + (current->rend() - it - 1));
            entry.count = handlers->size();
            entry.handlers = std::move(handlers);
            break;
        }
    }
    // Must come last, since it may erase the entry that the reference above points to.
    OnListenerRemoved(eventType);
}

template <MessengerArgumentType T>
InvocationList<T> MessengerInternal::GetInvocationList(std::string_view eventType) {
    // One shared empty list per T, so Broadcast can dereference the result without a null check.
    static const InvocationList<T> nobody = std::make_shared<const std::vector<Callback<T>>>();
    auto& table = eventTable();
    auto found = table.find(eventType);
    if (found == table.end()) {
        return nobody;
    }
    if (found->second.listenerType != MessengerArgument<T>::Name) {
        throw CreateBroadcastSignatureException(eventType);
    }
    auto handlers = HandlersOf<T>(found->second);
    return handlers ? handlers : nobody;
}

}  // namespace corvane
