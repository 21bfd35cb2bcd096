#pragma once

#include <string>
#include <vector>

namespace game {

struct PuzzleDatabase;

// The rules a puzzle database must keep for the game to run on it.
class PuzzleDatabaseRules {
public:
    // One message per broken rule, each naming where it broke ("LevelData[11] (normal level 12): ...").
    static std::vector<std::string> Check(const PuzzleDatabase& database);
};

}  // namespace game
