#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

class BottleController;

// The board's pool when the scene has no bottle pool: bare bottles (an object with only a
// BottleController) in the current scene, made when first asked for and handed out in order.
// Bottles whose scene went away are made again.
class StandInBottlePool {
public:
    StandInBottlePool() = default;
    explicit StandInBottlePool(std::size_t initialSize) : initialSize_(initialSize) {}

    // The first bottle not in use, or a new one when all are in use.
    BottleController& GetPooledObject();
    void ReturnToPoolEverything();

    std::size_t Size() const { return bottles_.size(); }
    std::size_t InUse() const;

private:
    struct Slot {
        engine::Ref<engine::SceneObject> object;  // reads as empty once its scene is gone
        BottleController* bottle = nullptr;
        bool inUse = false;
    };
    static Slot NewBottle();
    void Refill();

    std::size_t initialSize_ = 14;
    std::vector<Slot> bottles_;
};

}  // namespace game
