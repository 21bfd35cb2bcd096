#pragma once

#include <string_view>
#include <vector>

namespace game {

struct LevelData;
struct PuzzleDatabase;

// The three level series: the normal levels played one after another, the sign-in challenge
// levels and the normal-challenge levels.
enum class LevelMode { Normal, Challenge, NormalChallenge };

inline constexpr LevelMode AllLevelModes[] = {LevelMode::Normal, LevelMode::Challenge,
                                              LevelMode::NormalChallenge};

// The name the state dump gives the series: "normal", "challenge", "normalChallenge".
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

// The database's levels of one series.
const std::vector<LevelData>& LevelsOf(const PuzzleDatabase& database, LevelMode mode);
std::vector<LevelData>& LevelsOf(PuzzleDatabase& database, LevelMode mode);

}  // namespace game
