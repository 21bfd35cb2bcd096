#pragma once

namespace game {

// The steps of a pour move, in the order they happen. Both ways of playing a move walk this one
// list: the animated pour (BottleController's tween sequence) moves the bottle up to each step
// and takes it when its time has come; PourMoveStepper takes them one after the other at once.
// Between Pour and MoveBack the stream runs, frame by frame, until the booked water is across.
enum class PourStep {
    Pour,      // the giver is at the pouring pose: the stream starts
    MoveBack,  // the pouring time is over: the giver turns back
    Arrive,    // the giver is back in its place: the move is over, a completed receiver is capped
    Settle,    // a moment later: the receiver comes to rest; a solved board celebrates
    Check,     // a moment after that: a stuck board is announced, a solved one finished
};

inline constexpr PourStep PourSteps[] = {PourStep::Pour, PourStep::MoveBack, PourStep::Arrive,
                                         PourStep::Settle, PourStep::Check};

}  // namespace game
