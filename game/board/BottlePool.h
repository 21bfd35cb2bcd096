#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace game {

class BottleController;

// Bottles kept for reuse between levels: handed out in order, never destroyed while the pool lives.
class BottlePool {
public:
    explicit BottlePool(std::size_t initialSize = 14);
    ~BottlePool();
    BottlePool(const BottlePool&) = delete;
    BottlePool& operator=(const BottlePool&) = delete;

    // The first bottle not in use, or a new one when all are in use.
    BottleController& GetPooledObject();
    void ReturnToPoolEverything();

    std::size_t Size() const { return bottles_.size(); }
    std::size_t InUse() const;

private:
    struct Slot {
        std::unique_ptr<BottleController> bottle;
        bool inUse = false;
    };
    std::vector<Slot> bottles_;
};

}  // namespace game
