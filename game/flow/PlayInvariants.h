#pragma once

#include <string>
#include <vector>

namespace game {

// What must hold of a game whatever the player taps: no water made or lost, no bottle below
// empty or above full, coins within the record's range and no negative undo charges. Testers and
// the random-play test ask for it from automation scripts:
//   check-invariants    fails the script, with every broken rule, when one does not hold now or
//                       did not hold at a level start since watch-invariants
//   watch-invariants    checks again at every level start from now on
class PlayInvariants {
public:
    // Every broken rule, one line each; empty when all hold. Water is compared with the level's
    // definition only while no pour is under way (water in the air is in no bottle).
    static std::vector<std::string> Violations();

    static void RegisterScriptCommands();
};

}  // namespace game
