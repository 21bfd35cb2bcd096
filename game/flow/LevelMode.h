#pragma once

#include <string_view>

namespace game {

// Which of the three level series is on the board.
enum class LevelMode { Normal, Challenge, NormalChallenge };

// The analytics scene of a level: "Normal", "Signin" (the sign-in challenge series) or
// "Challenge" (the normal-challenge series).
constexpr std::string_view AnalyticsSceneOf(LevelMode mode) {
    switch (mode) {
        case LevelMode::Challenge:
            return "Signin";
        case LevelMode::NormalChallenge:
            return "Challenge";
        case LevelMode::Normal:
            break;
    }
    return "Normal";
}

constexpr std::string_view NameOf(LevelMode mode) {
    switch (mode) {
        case LevelMode::Challenge:
            return "challenge";
        case LevelMode::NormalChallenge:
            return "normalChallenge";
        case LevelMode::Normal:
            break;
    }
    return "normal";
}

}  // namespace game
