#include "game/board/model/BottleContents.h"

#include <algorithm>

#include "game/board/model/LevelData.h"

namespace game {
namespace {

// A streamed top layer this thin is what is left of a layer poured whole.
constexpr float EmptiedLayerAmount = 0.5f;
// Below this, what a giver still has in flight is float rest, not water.
constexpr float StreamFinishedAmount = 0.05f;
// Bottles hold at most four layers; reserved so that pours never allocate.
constexpr std::size_t UsualLayerCount = 4;

}  // namespace

void BottleContents::RemoveEmptiedTopLayer() {
    if (!Layers.empty() && Layers.back().Amount <= EmptiedLayerAmount) {
        Layers.pop_back();
    }
}

void BottleContents::Fill(const LevelData* level, int bottleIndex) {
    destTotalAmount_ = 0.0f;
    opAmount_ = 0.0f;
    Layers.clear();
    Layers.reserve(UsualLayerCount);
    if (level && bottleIndex >= 0 && bottleIndex < level->FullBottleCount &&
        bottleIndex < static_cast<int>(level->BottleData.size())) {
        const auto& definition = level->BottleData[static_cast<std::size_t>(bottleIndex)].WaterLayers;
        for (auto layer = definition.rbegin(); layer != definition.rend(); ++layer) {
            Layers.push_back(*layer);
            destTotalAmount_ += layer->Amount;
        }
    }
}

void BottleContents::BookPourInto(BottleContents& target, int colorIndex, float amount) {
    opAmount_ += amount;
    target.opAmount_ += amount;
    target.destTotalAmount_ += amount;
    destTotalAmount_ -= amount;
    // The receiving layer exists from the tap on, so a second pour of this colour joins it.
    if (target.IsEmpty() || target.TopLayer().ColorIndex != colorIndex) {
        target.Layers.emplace_back(0.0f, colorIndex);
    }
}

void BottleContents::LandBookedPourAtOnce(BottleContents& target, int colorIndex) {
    if (!Layers.empty()) {
        Layers.back() = WaterLayer(Layers.back().Amount - opAmount_, colorIndex);
        RemoveEmptiedTopLayer();
    }
    opAmount_ = 0.0f;
    target.Layers.back() = WaterLayer(target.Layers.back().Amount + target.opAmount_, colorIndex);
    target.opAmount_ = 0.0f;
}

void BottleContents::Stream(BottleContents& target, float amount) {
    if (amount <= 0.0f || Layers.empty() || target.Layers.empty()) {
        return;
    }
    Layers.back().Amount -= amount;
    opAmount_ -= amount;
    target.Layers.back().Amount += amount;
    target.opAmount_ -= amount;
}

void BottleContents::FinishStream(BottleContents& target) {
    if (opAmount_ < StreamFinishedAmount) {
        opAmount_ = 0.0f;
        target.opAmount_ = 0.0f;
    }
    RemoveEmptiedTopLayer();
}

void BottleContents::LandEverythingInFlight(BottleContents& target) {
    Stream(target, std::max(opAmount_, 0.0f));
    opAmount_ = 0.0f;
    target.opAmount_ = 0.0f;
    RemoveEmptiedTopLayer();
}

}  // namespace game
