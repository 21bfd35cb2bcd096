/*
 * Passes input events down a list of receivers sorted by priority until one takes them. The
 * receiver that takes a press is recorded for that pointer, and the moves and the up then go
 * straight to it. Receivers are known by id, so one that leaves during an event is simply not
 * found afterwards. An InputRegistration holds the id and takes the entry out of the list when it
 * is reset or destroyed.
 */
#include "platform/input/InputRouter.h"

#include <algorithm>
#include <utility>

namespace engine {

InputRouter::InputRouter() : chain_(std::make_shared<Chain>()) {}

InputRouter::~InputRouter() = default;

InputRouter& InputRouter::Main() {
    static InputRouter router;
    return router;
}

// With priorities 200, 100, 100 in the list, a new 100 goes in at index 1, ahead of both older
// ones, and so is offered events before them.
InputRegistration InputRouter::Add(InputReceiver& receiver, int priority) {
    EntryId id = chain_->nextId++;
    auto& entries = chain_->entries;
    // Insert before the first entry of equal or lower priority: newest first among equals.
    auto at = std::ranges::find_if(entries, [priority](const Entry& e) { return e.priority <= priority; });
    entries.insert(at, Entry{id, priority, &receiver});
    return InputRegistration(chain_, id);
}

void InputRouter::Chain::Remove(EntryId id) {
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
    // Forgets the presses it had taken as well, so the rest of such a gesture reaches nobody.
    std::erase_if(pressedBy, [id](const auto& press) { return press.second == id; });
}

InputReceiver* InputRouter::Chain::Find(EntryId id) const {
    auto found = std::ranges::find_if(entries, [id](const Entry& e) { return e.id == id; });
    return found == entries.end() ? nullptr : found->receiver;
}

template <typename Offer>
bool InputRouter::OfferDownTheChain(Offer offer) {
    std::shared_ptr<Chain> chain = chain_;
    // Handlers may add or remove receivers, which would invalidate iterators into the live list.
    // The copy fixes who is offered this event: a receiver added meanwhile has to wait for the
    // next, and the lookup by id skips one that was removed.
    std::vector<Entry> snapshot = chain->entries;
    for (const Entry& entry : snapshot) {
        InputReceiver* receiver = chain->Find(entry.id);
        if (receiver && offer(entry.id, *receiver)) {
            return true;
        }
    }
    return false;
}

void InputRouter::PointerDown(const PointerEvent& event) {
    // A press without an up (focus lost mid-drag) must not keep the old receiver attached.
    chain_->pressedBy.erase(event.pointer);
    OfferDownTheChain([&](EntryId id, InputReceiver& receiver) {
        if (!receiver.OnPointerDown(event)) {
            return false;
        }
        // Record the press only if the receiver did not leave while taking it.
        if (chain_->Find(id)) {
            chain_->pressedBy[event.pointer] = id;
        }
        return true;
    });
}

// A pointer without a recorded press is ignored, so plain hovering reaches no receiver.
void InputRouter::PointerMove(const PointerEvent& event) {
    auto pressed = chain_->pressedBy.find(event.pointer);
    if (pressed == chain_->pressedBy.end()) {
        return;
    }
    if (InputReceiver* receiver = chain_->Find(pressed->second)) {
        receiver->OnPointerMove(event);
    }
}

void InputRouter::PointerUp(const PointerEvent& event) {
    auto pressed = chain_->pressedBy.find(event.pointer);
    if (pressed == chain_->pressedBy.end()) {
        return;
    }
    EntryId id = pressed->second;
    // Erased before the handler runs, so IsPressed already says false inside it and a new press
    // made there is not wiped afterwards.
    chain_->pressedBy.erase(pressed);
    if (InputReceiver* receiver = chain_->Find(id)) {
        receiver->OnPointerUp(event);
    }
}

void InputRouter::Click(const PointerEvent& event) {
    PointerDown(event);
    PointerUp(event);
}

bool InputRouter::Key(const KeyPress& press) {
    return OfferDownTheChain([&](EntryId, InputReceiver& receiver) { return receiver.OnKeyPress(press); });
}

bool InputRouter::Text(std::string_view utf8) {
    return OfferDownTheChain([&](EntryId, InputReceiver& receiver) { return receiver.OnTextInput(utf8); });
}

std::size_t InputRouter::ReceiverCount() const {
    return chain_->entries.size();
}

bool InputRouter::IsPressed(PointerId pointer) const {
    return chain_->pressedBy.contains(pointer);
}

// The weak pointer lets a registration outlive the router; Reset then finds no chain and has
// nothing to remove.
InputRegistration::InputRegistration(std::weak_ptr<InputRouter::Chain> chain, std::uint64_t id)
    : chain_(std::move(chain)), id_(id) {}

InputRegistration::~InputRegistration() {
    Reset();
}

// The source is left with id 0, so its destructor does not remove the entry that now belongs here.
InputRegistration::InputRegistration(InputRegistration&& other) noexcept
    : chain_(std::move(other.chain_)), id_(std::exchange(other.id_, 0)) {}

InputRegistration& InputRegistration::operator=(InputRegistration&& other) noexcept {
    // Moving onto itself would otherwise remove its own entry in Reset.
    if (this != &other) {
        Reset();
        chain_ = std::move(other.chain_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void InputRegistration::Reset() {
    if (auto chain = chain_.lock(); chain && id_ != 0) {
        chain->Remove(id_);
    }
    chain_.reset();
    id_ = 0;
}

bool InputRegistration::Active() const {
    auto chain = chain_.lock();
    return chain && id_ != 0 && chain->Find(id_) != nullptr;
}

}  // namespace engine
