/*
 * Keeps the one table of event names and the checks that run around each add, removal and
 * broadcast. The checks ahead of an add or a removal throw before any handler list changes, and
 * what they let through makes the typed casts in the header's templates valid. A name that loses
 * its last handler is erased, so presence in the table alone answers whether anyone listens.
 */
#include "framework/core/MessengerInternal.h"

#include <fmt/format.h>

namespace corvane {

// Built on first use, so a handler may register even while other static objects are being
// constructed.
MessengerInternal::EventTable& MessengerInternal::eventTable() {
    static EventTable table;
    return table;
}

// The name must be in the table already, as the result of find is not checked; the add and removal
// checks see to that.
MessengerInternal::Entry& MessengerInternal::EntryOf(std::string_view eventType) {
    return eventTable().find(eventType)->second;
}

void MessengerInternal::OnListenerAdding(std::string_view eventType, std::string_view listenerType) {
    auto& table = eventTable();
    auto found = table.find(eventType);
    if (found == table.end()) {
        // A new name gets an empty entry, which AddListener looks up and fills straight after.
        table.emplace(std::string(eventType), Entry{listenerType, nullptr, 0});
        return;
    }
    const Entry& entry = found->second;
    // Registered handlers fix the argument type: with a Callback<int> in place, adding a
    // Callback<bool> under the same name throws.
    if (entry.count > 0 && entry.listenerType != listenerType) {
        throw ListenerException(
            fmt::format("Attempting to add listener with inconsistent signature for event type {}. Current "
                        "listeners have "
                        "type {} and listener being added has type {}",
                        eventType, entry.listenerType, listenerType));
    }
}

void MessengerInternal::OnListenerRemoving(std::string_view eventType, std::string_view listenerType) {
    auto& table = eventTable();
    auto found = table.find(eventType);
    if (found == table.end()) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener for type {} but Messenger doesn't know about this event type.",
            eventType));
    }
    const Entry& entry = found->second;
    if (entry.count == 0) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener with for event type {} but current listener is null.", eventType));
    }
    if (entry.listenerType != listenerType) {
        throw ListenerException(fmt::format(
            "Attempting to remove listener with inconsistent signature for event type {}. Current listeners "
            "have type {} and listener being removed has type {}",
            eventType, entry.listenerType, listenerType));
    }
}

// Erasing the emptied name also frees it for handlers of another argument type.
void MessengerInternal::OnListenerRemoved(std::string_view eventType) {
    auto& table = eventTable();
    auto found = table.find(eventType);
    if (found != table.end() && found->second.count == 0) {
        table.erase(found);
    }
}

void MessengerInternal::OnBroadcasting(std::string_view eventType, MessengerMode mode) {
    if (mode == MessengerMode::REQUIRE_LISTENER && !HasEvent(eventType)) {
        throw BroadcastException(fmt::format("Broadcasting message {} but no listener found.", eventType));
    }
}

MessengerInternal::BroadcastException MessengerInternal::CreateBroadcastSignatureException(
    std::string_view eventType) {
    return BroadcastException(fmt::format(
        "Broadcasting message {} but listeners have a different signature than the broadcaster.", eventType));
}

bool MessengerInternal::HasEvent(std::string_view eventType) {
    return eventTable().contains(eventType);
}

std::size_t MessengerInternal::ListenerCount(std::string_view eventType) {
    auto& table = eventTable();
    auto found = table.find(eventType);
    return found == table.end() ? 0 : found->second.count;
}

}  // namespace corvane
