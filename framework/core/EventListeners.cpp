#include "framework/core/EventListeners.h"

#include "platform/base/Log.h"

namespace corvane {

EventListeners::~EventListeners() {
    RemoveAll();
}

void EventListeners::RemoveAll() {
    // Taken out first: a removal never runs twice, even if one of them fails.
    std::vector<std::function<void()>> removals = std::move(removals_);
    removals_.clear();
    for (auto removal = removals.rbegin(); removal != removals.rend(); ++removal) {
        try {
            (*removal)();
        } catch (const MessengerInternal::ListenerException& error) {
            // Someone else took the handler off the bus already; there is nothing left to remove, and
            // a destructor must not throw.
            engine::Log::Warning(error.what());
        }
    }
}

}  // namespace corvane
