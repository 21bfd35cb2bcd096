/*
 * Holds the board's current hooks in one static pointer, with a shared standalone object as the
 * fallback.
 */
#include "game/board/BoardHooks.h"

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

// The old pointer is saved before Install overwrites it, so scopes can nest but must end in
// reverse order.
ScopedBoardHooks::ScopedBoardHooks(BoardHooks& hooks) : previous_(InstalledHooks()) {
    BoardHooks::Install(&hooks);
}

ScopedBoardHooks::~ScopedBoardHooks() {
    BoardHooks::Install(previous_);
}

}  // namespace game
