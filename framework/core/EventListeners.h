#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Messenger.h"

namespace corvane {

// Event-bus registrations that end together. Each Listen adds one handler; the group removes
// every one of them when it is cleared or destroyed, so an owner that keeps its registrations here
// cannot leave a handler behind that would call into it once it is gone.
//   listeners.Listen("OnCoinUpdate", this, &SettlePage::SetRedPoint);
class EventListeners {
public:
    EventListeners() = default;
    EventListeners(const EventListeners&) = delete;
    EventListeners& operator=(const EventListeners&) = delete;
    ~EventListeners();

    template <typename Object, typename Class, MessengerArgumentType T>
    void Listen(std::string_view eventType, Object* object, void (Class::*handler)(T)) {
        Callback<T> callback(static_cast<Class*>(object), handler);
        Messenger<T>::AddListener(eventType, callback);
        removals_.push_back([eventType = std::string(eventType), callback = std::move(callback)] {
            Messenger<T>::RemoveListener(eventType, callback);
        });
    }

    // Removes every handler of the group, the latest first.
    void RemoveAll();
    std::size_t Count() const { return removals_.size(); }

private:
    std::vector<std::function<void()>> removals_;
};

}  // namespace corvane
