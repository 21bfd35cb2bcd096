#pragma once

#include <cstdint>
#include <vector>

#include "game/board/model/PourRules.h"
#include "game/board/model/WaterLayer.h"

namespace game::solver {

// A bottle of whole-unit layers packed into 28 bits: up to four 7-bit layers from the bottom up,
// each (colour + 1) << 2 | (amount − 1). Equal bottles have equal codes, so a board sorts into a
// canonical form. It offers what PourRules asks of a bottle.
class PackedBottle {
public:
    static constexpr int MaxLayers = 4;
    static constexpr int MaxColorIndex = 30;

    PackedBottle() = default;
    explicit PackedBottle(std::uint32_t code) : code_(code) {}
    // Bottom layer first; amounts must be whole units from 1 to 4, colours 0 to MaxColorIndex.
    // Throws std::invalid_argument otherwise, or when the bottle would hold more than 4 units.
    static PackedBottle FromLayers(const std::vector<WaterLayer>& bottomUp);

    std::uint32_t Code() const { return code_; }
    int LayerCount() const;
    int TotalAmount() const;
    int TopColor() const { return Color(Group(LayerCount() - 1)); }
    int TopAmount() const { return Amount(Group(LayerCount() - 1)); }
    std::vector<WaterLayer> Layers() const;

    bool IsEmpty() const { return code_ == 0; }
    bool IsFull() const { return PourRules::IsFullAmount(static_cast<float>(TotalAmount())); }
    bool IsDone() const {
        return PourRules::IsDoneBottle(IsEmpty(), IsFull(), static_cast<std::size_t>(LayerCount()));
    }
    WaterLayer TopLayer() const {
        return IsEmpty() ? WaterLayer(0.0f, 0) : WaterLayer(static_cast<float>(TopAmount()), TopColor());
    }

    // The bottle after giving amount units off its top layer; a layer poured whole is gone.
    PackedBottle WithPouredOut(int amount) const;
    // The bottle after receiving amount units of color: onto a top of that colour, or as a new layer.
    PackedBottle WithPouredIn(int color, int amount) const;

    bool operator==(const PackedBottle&) const = default;

private:
    static constexpr int GroupBits = 7;
    static constexpr std::uint32_t GroupMask = (1u << GroupBits) - 1;
    static std::uint32_t MakeGroup(int color, int amount) {
        return (static_cast<std::uint32_t>(color + 1) << 2) | static_cast<std::uint32_t>(amount - 1);
    }
    static int Color(std::uint32_t group) { return static_cast<int>(group >> 2) - 1; }
    static int Amount(std::uint32_t group) { return static_cast<int>(group & 3u) + 1; }
    std::uint32_t Group(int index) const { return (code_ >> (index * GroupBits)) & GroupMask; }

    std::uint32_t code_ = 0;
};

}  // namespace game::solver
