#include "game/board/BottlePool.h"

#include <algorithm>

#include "game/board/BottleController.h"

namespace game {

BottlePool::BottlePool(std::size_t initialSize) {
    bottles_.reserve(initialSize);
    for (std::size_t i = 0; i < initialSize; ++i) {
        bottles_.push_back(Slot{std::make_unique<BottleController>(), false});
    }
}

BottlePool::~BottlePool() = default;

BottleController& BottlePool::GetPooledObject() {
    auto free = std::find_if(bottles_.begin(), bottles_.end(), [](const Slot& slot) { return !slot.inUse; });
    if (free == bottles_.end()) {
        bottles_.push_back(Slot{std::make_unique<BottleController>(), false});
        free = std::prev(bottles_.end());
    }
    free->inUse = true;
    return *free->bottle;
}

void BottlePool::ReturnToPoolEverything() {
    for (auto& slot : bottles_) {
        slot.inUse = false;
    }
}

std::size_t BottlePool::InUse() const {
    return static_cast<std::size_t>(
        std::count_if(bottles_.begin(), bottles_.end(), [](const Slot& slot) { return slot.inUse; }));
}

}  // namespace game
