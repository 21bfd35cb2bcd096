#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Callbacks that a UI element runs in the order they were added (a button's click actions, a
// slider's value changes). An action may add or remove actions while they run; the change
// applies from the next run.
template <typename... Args>
class ActionList {
public:
    using Action = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Action action) {
        const Id id = nextId_++;
        actions_.push_back(Entry{id, std::make_shared<Action>(std::move(action))});
        return id;
    }
    // False when no action has that id.
    bool Remove(Id id) {
        return std::erase_if(actions_, [&](const Entry& entry) { return entry.id == id; }) > 0;
    }
    // The one action from now on.
    Id Replace(Action action) {
        Clear();
        return Add(std::move(action));
    }
    void Clear() { actions_.clear(); }
    std::size_t Count() const { return actions_.size(); }

    void Run(Args... args) const {
        const std::vector<Entry> running = actions_;
        for (const Entry& entry : running) {
            if (*entry.action) {
                (*entry.action)(args...);
            }
        }
    }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Action> action;  // kept alive while it runs, even if removed meanwhile
    };
    std::vector<Entry> actions_;
    Id nextId_ = 1;
};

}  // namespace engine
