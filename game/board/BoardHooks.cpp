#include "game/board/BoardHooks.h"

#include "game/board/BottleController.h"
#include "game/board/BottlesManager.h"
#include "game/board/PuzzleDatabase.h"

namespace game {
namespace {

BoardHooks*& InstalledHooks() {
    static BoardHooks* installed = nullptr;
    return installed;
}

}  // namespace

BoardHooks& BoardHooks::Current() {
    if (BoardHooks* installed = InstalledHooks()) {
        return *installed;
    }
    static StandaloneBoardHooks standalone;
    return standalone;
}

BoardHooks* BoardHooks::Installed() {
    return InstalledHooks();
}

void BoardHooks::Install(BoardHooks* hooks) {
    InstalledHooks() = hooks;
}

void StandaloneBoardHooks::LayoutBottles() {
    BottlesManager::ClearSelection();
}

bool StandaloneBoardHooks::PlayPendingSlide() {
    if (!slidePending_) {
        return false;
    }
    slidePending_ = false;
    BottlesManager::RebuildBoard();
    return true;
}

void StandaloneBoardHooks::PlayRefusalShake(BottleController& bottle) {
    bottle.VibrationEndEvent();
}

ScopedBoardHooks::ScopedBoardHooks(BoardHooks& hooks) : previous_(InstalledHooks()) {
    BoardHooks::Install(&hooks);
}

ScopedBoardHooks::~ScopedBoardHooks() {
    BoardHooks::Install(previous_);
}

}  // namespace game
