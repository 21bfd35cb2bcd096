/*
 * Hands out bare bottles by marking slots as used, refilling the list before each request and
 * growing it when every slot is taken.
 */
#include "game/board/BottlePool.h"

#include <algorithm>

#include "game/board/BottleController.h"
#include "platform/core/SceneObject.h"

namespace game {

StandInBottlePool::Slot StandInBottlePool::NewBottle() {
    engine::SceneObject& object = engine::SceneObject::Create("Bottle");
    return {engine::Ref<engine::SceneObject>(object), &object.AddComponent<BottleController>(), false};
}

void StandInBottlePool::Refill() {
    // One dead object is enough to drop all slots, in-use marks included, since the raw bottle
    // pointers do not notice that their scene has gone.
    const bool gone =
        std::any_of(bottles_.begin(), bottles_.end(), [](const Slot& slot) { return !slot.object; });
    if (gone) {
        bottles_.clear();
    }
    while (bottles_.size() < initialSize_) {
        bottles_.push_back(NewBottle());
    }
}

BottleController& StandInBottlePool::GetPooledObject() {
    Refill();
    auto free = std::find_if(bottles_.begin(), bottles_.end(), [](const Slot& slot) { return !slot.inUse; });
    if (free == bottles_.end()) {
        bottles_.push_back(NewBottle());
        // push_back may move the storage, so the iterator is taken afresh. The extra bottle stays
        // in the pool for later requests.
        free = std::prev(bottles_.end());
    }
    free->inUse = true;
    return *free->bottle;
}

void StandInBottlePool::ReturnToPoolEverything() {
    for (auto& slot : bottles_) {
        slot.inUse = false;
    }
}

std::size_t StandInBottlePool::InUse() const {
    return static_cast<std::size_t>(
        std::count_if(bottles_.begin(), bottles_.end(), [](const Slot& slot) { return slot.inUse; }));
}

}  // namespace game
