#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/input/InputEvents.h"
#include "platform/input/InputReceiver.h"
#include "platform/input/KeyPress.h"

namespace engine {

class InputRegistration;

// Hands player input to a chain of receivers ordered by priority, highest first; among equal
// priorities the one registered last comes first, as it is the one drawn on top. The window's
// mouse and touch events and the automation script both come in here.
class InputRouter {
public:
    InputRouter();
    ~InputRouter();
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    // The router the app's run loop feeds.
    static InputRouter& Main();

    // The receiver stays registered while the returned registration lives; it must outlive it.
    [[nodiscard]] InputRegistration Add(InputReceiver& receiver, int priority);

    // A press goes to the first receiver that takes it; its moves and up go to that receiver
    // only. Moves and ups of a pointer nobody took are dropped, and so are presses nobody takes.
    void PointerDown(const PointerEvent& event);
    void PointerMove(const PointerEvent& event);
    void PointerUp(const PointerEvent& event);
    // A press and its up at one position.
    void Click(const PointerEvent& event);

    // Offered down the chain until a receiver takes it; returns whether one did.
    bool Key(const KeyPress& press);
    bool Text(std::string_view utf8);

    std::size_t ReceiverCount() const;
    bool IsPressed(PointerId pointer) const;

private:
    friend class InputRegistration;
    using EntryId = std::uint64_t;
    struct Entry {
        EntryId id;
        int priority;
        InputReceiver* receiver;  // not owned; its registration removes it first
    };
    struct Chain {
        std::vector<Entry> entries;  // in dispatch order
        std::map<PointerId, EntryId> pressedBy;
        EntryId nextId = 1;
        void Remove(EntryId id);
        InputReceiver* Find(EntryId id) const;
    };

    // Receivers may register or leave while handling an event, so dispatch walks a copy and
    // skips entries that have left in the meantime.
    template <typename Offer>
    bool OfferDownTheChain(Offer offer);

    std::shared_ptr<Chain> chain_;
};

// Keeps one receiver in a router's chain; removes it when destroyed. Outliving the router is
// harmless.
class InputRegistration {
public:
    InputRegistration() = default;
    ~InputRegistration();
    InputRegistration(InputRegistration&& other) noexcept;
    InputRegistration& operator=(InputRegistration&& other) noexcept;
    InputRegistration(const InputRegistration&) = delete;
    InputRegistration& operator=(const InputRegistration&) = delete;

    void Reset();
    bool Active() const;

private:
    friend class InputRouter;
    InputRegistration(std::weak_ptr<InputRouter::Chain> chain, std::uint64_t id);

    std::weak_ptr<InputRouter::Chain> chain_;
    std::uint64_t id_ = 0;
};

}  // namespace engine
