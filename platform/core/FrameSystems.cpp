/*
 * Keeps a list of callbacks for each frame phase and runs them in the order they were added. A
 * FrameHook holds only an id; resetting it turns the entry's id to 0, which makes Run skip it, and
 * Compact frees the slot later. Compacting inside a callback would free a function that is still
 * executing and shift the entries being walked.
 */
#include "platform/core/FrameSystems.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
namespace {

struct Entry {
    std::uint64_t id;
    std::function<void()> callback;
};

// Counted from the last enumerator, so a phase placed after Repaint needs this line changed too.
constexpr std::size_t kPhaseCount = static_cast<std::size_t>(FramePhase::Repaint) + 1;

struct SystemsState {
    // Entries live behind pointers so a callback that registers another does not move itself.
    std::array<std::vector<std::unique_ptr<Entry>>, kPhaseCount> phases;
    std::uint64_t nextId = 0;
    bool hasGaps = false;
};

SystemsState& State() {
    static auto* state = new SystemsState;
    return *state;
}

}  // namespace

FrameHook& FrameHook::operator=(FrameHook&& other) noexcept {
    if (this != &other) {
        Reset();
        id_ = other.id_;
        other.id_ = 0;
    }
    return *this;
}

void FrameHook::Reset() {
    if (id_ == 0) {
        return;
    }
    auto& state = State();
    for (auto& entries : state.phases) {
        for (auto& entry : entries) {
            if (entry && entry->id == id_) {
                // Emptied in place: it may be the callback running right now.
                entry->id = 0;
                state.hasGaps = true;
            }
        }
    }
    id_ = 0;
}

FrameHook FrameSystems::Add(FramePhase phase, std::function<void()> callback) {
    auto& state = State();
    // Ids start at 1, which leaves 0 to mean an inactive hook or an emptied entry.
    std::uint64_t id = ++state.nextId;
    state.phases[static_cast<std::size_t>(phase)].push_back(
        std::make_unique<Entry>(Entry{id, std::move(callback)}));
    return FrameHook(id);
}

void FrameSystems::Run(FramePhase phase) {
    auto& entries = State().phases[static_cast<std::size_t>(phase)];
    // The count is fixed at the start, and entries are indexed because an Add from a callback may
    // move the vector's storage.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        Entry& entry = *entries[i];
        if (entry.id != 0) {
            entry.callback();
        }
    }
}

void FrameSystems::Compact() {
    auto& state = State();
    if (!state.hasGaps) {
        return;
    }
    for (auto& entries : state.phases) {
        std::erase_if(entries, [](const std::unique_ptr<Entry>& entry) { return entry->id == 0; });
    }
    state.hasGaps = false;
}

}  // namespace engine
