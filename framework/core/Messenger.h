#pragma once

#include <string_view>
#include <utility>

#include "framework/core/MessengerInternal.h"

namespace corvane {

// The process-wide event bus: handlers registered under a name with argument type T are called
// in registration order, inside Broadcast. Failures are MessengerInternal's exceptions.
//   Messenger<int>::AddListener("OnCoinUpdate", this, &MainPage::UpdateCoin);
//   Messenger<int>::Broadcast("OnCoinUpdate", coins);
template <MessengerArgumentType T>
class Messenger {
public:
    static void AddListener(std::string_view eventType, Callback<T> handler) {
        MessengerInternal::AddListener<T>(eventType, std::move(handler));
    }
    template <typename Class, typename Method>
    static void AddListener(std::string_view eventType, Class* object, Method method) {
        AddListener(eventType, Callback<T>(object, method));
    }

    static void RemoveListener(std::string_view eventType, const Callback<T>& handler) {
        MessengerInternal::RemoveListener<T>(eventType, handler);
    }
    template <typename Class, typename Method>
    static void RemoveListener(std::string_view eventType, Class* object, Method method) {
        RemoveListener(eventType, Callback<T>(object, method));
    }

    static void Broadcast(std::string_view eventType, T arg1) {
        Broadcast(eventType, arg1, MessengerInternal::DEFAULT_MODE);
    }
    static void Broadcast(std::string_view eventType, T arg1, MessengerMode mode) {
        MessengerInternal::OnBroadcasting(eventType, mode);
        const InvocationList<T> snapshot = MessengerInternal::GetInvocationList<T>(eventType);
        for (const Callback<T>& handler : *snapshot) {
            handler(arg1);
        }
    }
};

}  // namespace corvane
