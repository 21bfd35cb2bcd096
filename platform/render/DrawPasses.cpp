/*
 * Keeps draw callbacks sorted by layer and runs them for a frame. Add returns a registration that
 * holds the entry's id and a weak reference to the list; resetting or destroying it erases the
 * entry.
 */
#include "platform/render/DrawPasses.h"

#include <algorithm>
#include <utility>

namespace engine {

DrawPasses::DrawPasses() : list_(std::make_shared<List>()) {}

DrawPasses::~DrawPasses() = default;

DrawPasses& DrawPasses::Main() {
    static DrawPasses passes;
    return passes;
}

DrawPassRegistration DrawPasses::Add(int layer, std::string name, Pass pass) {
    std::uint64_t id = list_->nextId++;
    auto& entries = list_->entries;
    // Inserting before the first higher layer keeps the list sorted and ties in order: into layers
    // 0, 10, 10 a new 10 goes last and a 5 goes second.
    auto at = std::ranges::find_if(entries, [layer](const Entry& e) { return e.layer > layer; });
    entries.insert(at, Entry{id, layer, std::move(name), std::move(pass)});
    return DrawPassRegistration(list_, id);
}

void DrawPasses::DrawAll(const Target& target) {
    // A pass may add or remove passes while drawing: passes added now draw from the next frame,
    // passes removed now are skipped at once (their owner may be gone).
    std::shared_ptr<List> list = list_;
    // Ids stay valid when a pass inserts or erases entries, whereas iterators and indexes into the
    // vector would not.
    std::vector<std::uint64_t> order;
    order.reserve(list->entries.size());
    for (const Entry& entry : list->entries) {
        order.push_back(entry.id);
    }
    for (std::uint64_t id : order) {
        auto found = std::ranges::find_if(list->entries, [id](const Entry& e) { return e.id == id; });
        if (found != list->entries.end()) {
            Pass pass = found->pass;  // a copy, as the list may change while it runs
            pass(target);
        }
    }
}

std::size_t DrawPasses::Count() const {
    return list_->entries.size();
}

DrawPassRegistration::DrawPassRegistration(std::weak_ptr<DrawPasses::List> list, std::uint64_t id)
    : list_(std::move(list)), id_(id) {}

DrawPassRegistration::~DrawPassRegistration() {
    Reset();
}

DrawPassRegistration::DrawPassRegistration(DrawPassRegistration&& other) noexcept
    : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}

DrawPassRegistration& DrawPassRegistration::operator=(DrawPassRegistration&& other) noexcept {
    if (this != &other) {
        // The pass held so far is removed first; once its id is overwritten nothing could erase
        // it.
        Reset();
        list_ = std::move(other.list_);
        // Ids start at 1, so 0 marks the source as empty and its destructor leaves the moved pass
        // registered.
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void DrawPassRegistration::Reset() {
    if (auto list = list_.lock(); list && id_ != 0) {
        std::erase_if(list->entries, [this](const DrawPasses::Entry& e) { return e.id == id_; });
    }
    list_.reset();
    id_ = 0;
}

}  // namespace engine
