/*
 * Turns taps on bottles into selections, pours and undos, and decides when the board is won, stuck
 * or out of steps. A first tap sets sourceBottle_; a second one on another bottle either records a
 * move on moveOpStack_ and starts the pour, or shakes the tapped bottle. Moves name bottles by
 * their index in bottleControllers_, so that order must hold for as long as the stack does. A new
 * board starts with InitBottles, which blocks taps through boardLeaving_ until RebuildBoard has
 * replaced the bottles and cleared the stack. When a pour ends, EndOfMoveSettle frees the receiver
 * and celebrates a win, while EndOfMoveCheck reports a stuck board or finishes the level.
 */
#include "game/board/BottlesManager.h"

#include <algorithm>
#include <array>
#include <span>

#include "game/board/BoardHooks.h"
#include "game/board/BottleController.h"
#include "game/board/model/PourRules.h"
#include "platform/base/Log.h"

namespace game {
namespace {

// A receiving bottle is deliberately not among these: it stays in place and can be tapped as the
// target of a further pour.
bool IsTravelling(BottleState state) {
    return state == BottleState::MoveTo || state == BottleState::PourOut || state == BottleState::MoveBack;
}

bool IgnoresTaps(const BottleController& bottle) {
    return bottle.isVibration() || PourRules::IsCompleted(bottle) || IsTravelling(bottle.State());
}

}  // namespace

void BottlesManager::CheckHitBottle(BottleController& targetBottle) {
    BoardHooks& hooks = BoardHooks::Current();
    // The first touch starts the level even when the tap itself is then ignored.
    if (!hooks.BottleIsTouched()) {
        hooks.SetBottleIsTouched(true);
        hooks.OnLevelStart();
    }
    // The outgoing board is on its way out: a pour started now would land on the next level.
    if (boardLeaving_ || IsDone() || IgnoresTaps(targetBottle)) {
        return;
    }
    hooks.WeakVibrate();
    // A second tap on the selected bottle only puts it down; it returns early and so does not
    // advance the first level's guide.
    if (&targetBottle == sourceBottle_) {
        Deselect();
        return;
    }
    if (sourceBottle_) {
        if (CanMove(*sourceBottle_, targetBottle)) {
            PourSelectedInto(targetBottle);
        } else {
            engine::Log::Info("vibration!");
            targetBottle.vibration();
        }
        // Deselecting comes last because both the rule check and PourSelectedInto still read
        // sourceBottle_.
        Deselect();
        hooks.BottleGuideDisplay();
    } else if (targetBottle.State() == BottleState::Idle) {
        sourceBottle_ = &targetBottle;
        targetBottle.OnSelect();
    }
    if (hooks.CurLevelIndex() == 0) {
        // The guide gets the count before this tap, so the first counted tap passes 0.
        hooks.OnFirstGuideUpdate(firstClick_);
        ++firstClick_;
    }
}

void BottlesManager::PourSelectedInto(BottleController& targetBottle) {
    BottleController& source = *sourceBottle_;
    const WaterLayer top = source.TopLayer();
    const float amount = PourRules::PourAmount(top.Amount, targetBottle.DestTotalAmount());
    // The move is pushed before the step limit is checked, since the check counts the stack and
    // reads its last entry. The pour starts after the check because SolvedOnceLanded books this
    // move on its copies itself; were it already booked on the bottles, it would count twice.
    moveOpStack_.push_back(
        BottleMoveData{PositionOf(source), PositionOf(targetBottle), top.ColorIndex, amount});
    ChallengeStepsLimit();
    source.PourTo(targetBottle, top.ColorIndex, amount, false);
}

void BottlesManager::Deselect() {
    if (sourceBottle_) {
        sourceBottle_->OnDeselect();
    }
    sourceBottle_ = nullptr;
}

// A bottle that is not on the board gives the size of the list, one past the last valid index: 5
// on a board of five.
int BottlesManager::PositionOf(const BottleController& bottle) {
    const auto found = std::find(bottleControllers_.begin(), bottleControllers_.end(), &bottle);
    return static_cast<int>(found - bottleControllers_.begin());
}

// Besides answering, it updates the flags for the reason of a refusal. NoPour leaves both as they
// were, TargetFull leaves the colour flag alone, and an allowed move clears both.
bool BottlesManager::CanMove(BottleController& source, BottleController& target) {
    BoardHooks& hooks = BoardHooks::Current();
    switch (PourRules::Evaluate(source, target)) {
        case PourRules::Verdict::NoPour:
            return false;
        case PourRules::Verdict::TargetFull:
            hooks.SetIsBottleFull(true);
            engine::Log::Info("IsBottleFull");
            return false;
        case PourRules::Verdict::ColorWrong:
            hooks.SetIsBottleFull(false);
            hooks.SetIsColorWrong(true);
            engine::Log::Info("IsColorWrong");
            return false;
        case PourRules::Verdict::Allowed:
            break;
    }
    hooks.SetIsBottleFull(false);
    hooks.SetIsColorWrong(false);
    return true;
}

// A board without bottles counts as done, as there is no bottle to say otherwise.
bool BottlesManager::IsDone() {
    return std::all_of(bottleControllers_.begin(), bottleControllers_.end(),
                       [](const BottleController* bottle) { return bottle->IsDone(); });
}

void BottlesManager::Undo() {
    if (moveOpStack_.empty()) {
        return;
    }
    // Copied before the pop, which would leave a reference to the entry dangling.
    const BottleMoveData move = moveOpStack_.back();
    moveOpStack_.pop_back();
    BottleController& source = *bottleControllers_.at(static_cast<std::size_t>(move.Source));
    BottleController& target = *bottleControllers_.at(static_cast<std::size_t>(move.Target));
    if (target.IsDone()) {
        target.UncapBottle();
    }
    // The same amount is poured back the other way. It goes straight to PourTo, so the undo is not
    // recorded as a move, and the shorter stack gives one step back to the limit check.
    target.PourTo(source, move.ColorIndex, move.Amount, true);
}

void BottlesManager::NoSteps() {
    if (!ContainsDuplicate(bottleControllers_)) {
        BoardHooks::Current().OnNoSteps();
    }
}

// Tells whether a move is left: an empty bottle, or two bottles with the same top colour of which
// at least one is not full. Remembering the first of each colour is enough. If it is not full, the
// next match already returns true; if it is full, a later match matters only when that one has
// room.
bool BottlesManager::ContainsDuplicate(const std::vector<BottleController*>& bCs) {
    // Only the first bottle seen with each top colour is remembered, with whether it was full. A
    // board holds few bottles, so a small table searched in order beats a map and allocates
    // nothing after every move.
    struct Seen {
        int color;
        bool isFull;
    };
    constexpr std::size_t InlineBottles = 32;
    std::array<Seen, InlineBottles> inlineTable{};
    std::vector<Seen> largeTable;
    std::span<Seen> table(inlineTable);
    if (bCs.size() > InlineBottles) {
        largeTable.resize(bCs.size());
        table = largeTable;
    }
    std::size_t seenCount = 0;
    for (const BottleController* bottle : bCs) {
        if (bottle->IsEmpty()) {
            return true;
        }
        const int color = bottle->TopLayer().ColorIndex;
        // The search stops at the filled entries; the unused ones are zeroed and would pass for
        // bottles with colour 0.
        const auto seenEnd = table.begin() + static_cast<std::ptrdiff_t>(seenCount);
        const auto seen =
            std::find_if(table.begin(), seenEnd, [color](const Seen& entry) { return entry.color == color; });
        if (seen != seenEnd) {
            if (!bottle->IsFull() || !seen->isFull) {
                return true;
            }
        } else {
            table[seenCount++] = Seen{color, bottle->IsFull()};
        }
    }
    return false;
}

void BottlesManager::ChallengeStepsLimit() {
    BoardHooks& hooks = BoardHooks::Current();
    if (hooks.CurrentMode() == LevelMode::Normal) {
        return;
    }
    hooks.UpdateChallengeSteps();
    const LevelData* level = hooks.CurrentLevelData();
    // The last allowed move may be the winning one: a board that this move solves is won at the
    // end of the move, so it must not fail first.
    if (level && level->restrictType == RestrictType::Steps &&
        static_cast<int>(moveOpStack_.size()) >= level->steps && !moveOpStack_.empty() &&
        !SolvedOnceLanded(moveOpStack_.back())) {
        hooks.OpenChallengeLevelFailed();
    }
}

// Plays all running pours and the one about to start to their end on copies of the contents, so
// the bottles themselves stay unchanged.
bool BottlesManager::SolvedOnceLanded(const BottleMoveData& starting) {
    std::vector<BottleContents> landed;
    landed.reserve(bottleControllers_.size());
    for (const BottleController* bottle : bottleControllers_) {
        // The cast copies only the contents part of the controller, without its scene parts and
        // tweens.
        landed.push_back(static_cast<const BottleContents&>(*bottle));
    }
    const auto bottleCount = static_cast<int>(landed.size());
    const auto inRange = [bottleCount](int index) { return index >= 0 && index < bottleCount; };
    for (std::size_t giver = 0; giver < bottleControllers_.size(); ++giver) {
        const BottleController* receiver = bottleControllers_[giver]->PourTarget();
        const int receiverIndex = receiver ? PositionOf(*receiver) : -1;
        // Rejects both -1, for a bottle that is not pouring, and the past-the-end index PositionOf
        // returns for a receiver not on the board.
        if (inRange(receiverIndex)) {
            landed[giver].LandEverythingInFlight(landed[static_cast<std::size_t>(receiverIndex)]);
        }
    }
    // Comes after the pours already under way, so the new move is booked on contents that include
    // them.
    if (inRange(starting.Source) && inRange(starting.Target) && starting.Source != starting.Target) {
        BottleContents& giver = landed[static_cast<std::size_t>(starting.Source)];
        BottleContents& receiver = landed[static_cast<std::size_t>(starting.Target)];
        giver.BookPourInto(receiver, starting.ColorIndex, starting.Amount);
        giver.LandEverythingInFlight(receiver);
    }
    return std::all_of(landed.begin(), landed.end(),
                       [](const BottleContents& bottle) { return bottle.IsDone(); });
}

void BottlesManager::InitBottles() {
    finished_ = false;
    sourceBottle_ = nullptr;
    moveOpStack_.clear();
    boardLeaving_ = true;
    // Without a board in the scene the request is only noted, and PlayPendingSlide builds the
    // board later.
    if (BottlesManager* board = InScene()) {
        board->PlaySpawnSequence();
    } else {
        slidePending_ = true;
    }
}

bool BottlesManager::PlayPendingSlide() {
    if (!slidePending_) {
        return false;
    }
    // Cleared before building, so one request builds the board once.
    slidePending_ = false;
    RebuildBoard();
    return true;
}

void BottlesManager::ResetBottles() {
    InitBottles();
    if (extraEmptyBottleGetted_) {
        AddEmptyBottle();
    }
}

void BottlesManager::AddEmptyBottle() {
    extraEmptyBottleGetted_ = true;
    BottleController& bottle = SpawnBottle();
    // The new bottle was just appended, so its index is the last: with six bottles before, it gets
    // 6.
    bottle.ResetLayers(static_cast<int>(bottleControllers_.size()) - 1);
    LayoutBottles();
}

BottleController& BottlesManager::SpawnBottle() {
    BottleController& bottle = TakeBottleFromPool();
    bottleControllers_.push_back(&bottle);
    return bottle;
}

void BottlesManager::RebuildBoard() {
    BoardHooks& hooks = BoardHooks::Current();
    // Pours cut short by the rebuild end here, so no move stays counted as active.
    for (BottleController* bottle : bottleControllers_) {
        // This has to happen while the list still names the bottles, before they go back to the
        // pool.
        bottle->CancelPourMove();
    }
    ReclaimBottlesToPool();
    bottleControllers_.clear();
    // Nothing of the old board may be undone on the new one: its moves name pooled bottles.
    moveOpStack_.clear();
    sourceBottle_ = nullptr;
    boardLeaving_ = false;
    hooks.PlayPopUpSound();
    if (const LevelData* level = hooks.CurrentLevelData()) {
        for (int index = 0; index < level->BottleCount(); ++index) {
            // Bottles are added in the level's order, so a bottle's position in the list equals
            // its index in the level.
            SpawnBottle().ResetLayers(index);
        }
    }
    LayoutBottles();
}

void BottlesManager::EndOfMoveSettle(BottleController& receiver) {
    // Several pours can run into one bottle. With two of them, the first to settle still leaves a
    // count of 1, and the bottle stays in its receiving state until the last one is done.
    if (receiver.pourInBottleCount() == 0) {
        receiver.SetState(BottleState::Idle);
    }
    // The flag keeps the effect and the sound to one time per board, even when several pours
    // settle after it is solved.
    if (!finished_ && IsDone()) {
        finished_ = true;
        PlaySettleEffect();
        BoardHooks::Current().PlayVictorySound();
    }
}

void BottlesManager::EndOfMoveCheck() {
    NoSteps();
    if (IsDone()) {
        BoardHooks::Current().FinishLevel();
    }
}

// Cancels the running moves while the list still names their bottles, then drops the list and the
// pools without handing any bottle back.
void BottlesManager::ResetClassState() {
    for (BottleController* bottle : bottleControllers_) {
        bottle->CancelPourMove();
    }
    bottlePool_ = nullptr;
    spoutPool_ = nullptr;
    standInPool_ = StandInBottlePool();
    slidePending_ = false;
    extraEmptyBottleGetted_ = false;
    finished_ = false;
    boardLeaving_ = false;
    moveOpStack_.clear();
    bottleControllers_.clear();
    sourceBottle_ = nullptr;
    firstClick_ = 0;
}

}  // namespace game
