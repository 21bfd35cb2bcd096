/*
 * Builds, reads and pours bottles held as one integer of 7-bit groups, bottom layer in the lowest
 * bits. A group of 0 means no layer, since a stored colour is at least 1, and groups are filled
 * without gaps, so readers stop at the first 0. Pours return a new bottle and leave checking the
 * move to the caller.
 */
#include "game/board/solver/PackedBottle.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace game::solver {

PackedBottle PackedBottle::FromLayers(const std::vector<WaterLayer>& bottomUp) {
    if (bottomUp.size() > MaxLayers) {
        throw std::invalid_argument("a bottle holds at most 4 layers");
    }
    std::uint32_t code = 0;
    int total = 0;
    for (std::size_t i = 0; i < bottomUp.size(); ++i) {
        const WaterLayer& layer = bottomUp[i];
        // This must come before the cast to int, which would silently cut 2.5 down to 2.
        if (layer.Amount < 1.0f || layer.Amount > PourRules::Capacity ||
            std::floor(layer.Amount) != layer.Amount) {
            throw std::invalid_argument("layer amount " + std::to_string(layer.Amount) +
                                        " is not 1 to 4 whole units");
        }
        if (layer.ColorIndex < 0 || layer.ColorIndex > MaxColorIndex) {
            throw std::invalid_argument("colour index " + std::to_string(layer.ColorIndex) +
                                        " is out of range");
        }
        const int amount = static_cast<int>(layer.Amount);
        total += amount;
        // Colour 5 with amount 3 becomes 6 << 2 | 2 = 26; as the second layer it is shifted up by
        // 7 bits.
        code |= MakeGroup(layer.ColorIndex, amount) << (static_cast<int>(i) * GroupBits);
    }
    if (total > static_cast<int>(PourRules::Capacity)) {
        throw std::invalid_argument("a bottle holds at most 4 units, this one " + std::to_string(total));
    }
    return PackedBottle(code);
}

int PackedBottle::LayerCount() const {
    int count = 0;
    while (count < MaxLayers && Group(count) != 0) {
        ++count;
    }
    return count;
}

int PackedBottle::TotalAmount() const {
    int total = 0;
    for (int i = 0; i < MaxLayers && Group(i) != 0; ++i) {
        total += Amount(Group(i));
    }
    return total;
}

std::vector<WaterLayer> PackedBottle::Layers() const {
    std::vector<WaterLayer> layers;
    for (int i = 0; i < MaxLayers && Group(i) != 0; ++i) {
        layers.emplace_back(static_cast<float>(Amount(Group(i))), Color(Group(i)));
    }
    return layers;
}

// The bottle must not be empty, and amount must be from 1 to TopAmount. Clearing the top group
// leaves no gap, as nothing lies above it.
PackedBottle PackedBottle::WithPouredOut(int amount) const {
    const int top = LayerCount() - 1;
    const int left = Amount(Group(top)) - amount;
    const int shift = top * GroupBits;
    std::uint32_t code = code_ & ~(GroupMask << shift);
    if (left > 0) {
        code |= MakeGroup(Color(Group(top)), left) << shift;
    }
    return PackedBottle(code);
}

// The caller must make sure that the units fit. A merged amount of 5 would be stored as 4, which
// spills out of the two amount bits into the colour.
PackedBottle PackedBottle::WithPouredIn(int color, int amount) const {
    const int count = LayerCount();
    if (count > 0 && Color(Group(count - 1)) == color) {
        const int shift = (count - 1) * GroupBits;
        const int merged = Amount(Group(count - 1)) + amount;
        return PackedBottle((code_ & ~(GroupMask << shift)) | (MakeGroup(color, merged) << shift));
    }
    // No mask is needed, because the group above the top layer is still 0.
    return PackedBottle(code_ | (MakeGroup(color, amount) << (count * GroupBits)));
}

}  // namespace game::solver
