/*
 * Draws random starting boards. PickColors chooses distinct palette entries, and MakeLevel cuts
 * each colour's units into blocks, shuffles them and pours them into bottles one after another,
 * beginning again if a bottle comes out finished. The random draws happen in a fixed order, so a
 * generator in the same state gives the same board.
 */
#include "tools/levelgen/LevelMaker.h"

#include <stdexcept>

#include "game/board/model/PourRules.h"

namespace levelgen {
namespace {

constexpr int Units = static_cast<int>(game::PourRules::Capacity);

struct Block {
    int color;
    int amount;
};

// 4 units as blocks: always split at least once (a 4-block would be a finished bottle), then
// each block of 2 or more splits again with the fragmentation as its chance.
std::vector<int> SplitColor(double fragmentation, Rng& rng) {
    const int first = rng.Between(1, Units - 1);
    std::vector<int> pending{first, Units - first};
    std::vector<int> blocks;
    while (!pending.empty()) {
        const int size = pending.back();
        pending.pop_back();
        // A single unit fails the first test and uses no random number. Each split makes smaller
        // parts, so the loop ends even with fragmentation 1.
        if (size >= 2 && rng.Unit() < fragmentation) {
            const int part = rng.Between(1, size - 1);
            pending.push_back(part);
            pending.push_back(size - part);
        } else {
            blocks.push_back(size);
        }
    }
    return blocks;
}

}  // namespace

std::vector<int> PickColors(int colors, int paletteSize, Rng& rng) {
    if (colors > paletteSize) {
        throw std::invalid_argument("more colours than the palette has");
    }
    std::vector<int> all(static_cast<std::size_t>(paletteSize));
    for (int i = 0; i < paletteSize; ++i) {
        all[static_cast<std::size_t>(i)] = i;
    }
    // Shuffling the full list and keeping its front gives distinct colours, which drawing one by
    // one would not ensure.
    rng.Shuffle(all);
    all.resize(static_cast<std::size_t>(colors));
    return all;
}

game::LevelData MakeLevel(const LevelShape& shape, const std::vector<int>& colorIndices, Rng& rng) {
    // Needs at least two colours: with one, the only bottle is complete in every draw and the loop
    // would not end.
    for (;;) {
        std::vector<Block> blocks;
        for (int color : colorIndices) {
            for (int amount : SplitColor(shape.fragmentation, rng)) {
                blocks.push_back(Block{color, amount});
            }
        }
        rng.Shuffle(blocks);

        // Bottom-up layers of each bottle, blocks cut where a bottle is full.
        std::vector<std::vector<game::WaterLayer>> bottles(colorIndices.size());
        // There are as many bottles as colours and each colour brings one bottle's worth of units,
        // so the blocks fill them exactly. The index passes the end only after the last unit.
        std::size_t bottle = 0;
        int room = Units;
        for (Block block : blocks) {
            while (block.amount > 0) {
                // With room for 1 and a block of 3, one unit tops up this bottle and two start the
                // next.
                const int poured = std::min(block.amount, room);
                auto& layers = bottles[bottle];
                // Joining equal neighbours matters for the test below, where a single layer must
                // mean a bottle of one colour.
                if (!layers.empty() && layers.back().ColorIndex == block.color) {
                    layers.back().Amount += static_cast<float>(poured);
                } else {
                    layers.emplace_back(static_cast<float>(poured), block.color);
                }
                block.amount -= poured;
                room -= poured;
                if (room == 0) {
                    ++bottle;
                    room = Units;
                }
            }
        }
        bool startsComplete = false;
        for (const auto& layers : bottles) {
            startsComplete = startsComplete || layers.size() == 1;
        }
        if (startsComplete) {
            continue;
        }
        game::LevelData level;
        level.FullBottleCount = static_cast<int>(bottles.size());
        level.EmptyBottleCount = shape.emptyBottles;
        for (const auto& layers : bottles) {
            // The layers were collected bottom-up and are stored in reverse, with the top layer
            // first.
            level.BottleData.push_back(game::BottleData{{layers.rbegin(), layers.rend()}});
        }
        level.TwoColorBlockCount = level.GetRealColorBlockCount(2);
        level.ThreeColorBlockCount = level.GetRealColorBlockCount(3);
        return level;
    }
}

}  // namespace levelgen
