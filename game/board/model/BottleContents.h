#pragma once

#include <vector>

#include "game/board/model/PourRules.h"
#include "game/board/model/WaterLayer.h"

namespace game {

struct LevelData;

// The water in one bottle: its layers, what it will hold once the pours already booked have
// landed, and how much of those pours is still on its way in or out.
//
// A pour is booked first (the totals change at once and the receiving layer is there from then
// on), then its water moves: streamed bit by bit while the pour move plays, or all at once for an
// undo. The board's bottles are contents shown in the scene; the rules read nothing else.
class BottleContents {
public:
    static constexpr float MaxAmount = PourRules::Capacity;

    // Bottle bottleIndex of level: the definition's layers (listed top down there) for a filled
    // bottle, empty past FullBottleCount or without a level. Nothing is left in flight.
    void Fill(const LevelData* level, int bottleIndex);

    // Books amount units of colorIndex from this bottle into target.
    void BookPourInto(BottleContents& target, int colorIndex, float amount);
    // Moves a booked pour across at once; the water booked out of this bottle leaves its top
    // layer, which then shows colorIndex.
    void LandBookedPourAtOnce(BottleContents& target, int colorIndex);
    // Moves amount units of the booked water from this top layer to target's; nothing when either
    // has no layer.
    void Stream(BottleContents& target, float amount);
    // The stream into target has stopped: what is left in flight is float rest and goes, and a
    // top layer poured whole goes with it. A partly poured layer keeps what is left of it.
    void FinishStream(BottleContents& target);
    // The pour into target ends early: everything still in flight lands at once.
    void LandEverythingInFlight(BottleContents& target);

    float DestTotalAmount() const { return destTotalAmount_; }
    void SetDestTotalAmount(float amount) { destTotalAmount_ = amount; }
    // Water booked out of (a giver) or into (a receiver) this bottle that has not moved yet.
    float opAmount() const { return opAmount_; }
    bool IsFull() const { return PourRules::IsFullAmount(destTotalAmount_); }
    bool IsEmpty() const { return Layers.empty(); }
    bool IsDone() const { return PourRules::IsDoneBottle(IsEmpty(), IsFull(), Layers.size()); }
    // A copy of the top layer; WaterLayer(0, 0) for an empty bottle.
    WaterLayer TopLayer() const { return Layers.empty() ? WaterLayer(0.0f, 0) : Layers.back(); }

    // Bottom first, top last.
    std::vector<WaterLayer> Layers;

private:
    void RemoveEmptiedTopLayer();

    float destTotalAmount_ = 0.0f;
    float opAmount_ = 0.0f;
};

}  // namespace game
