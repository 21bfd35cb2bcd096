#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/record/RecordData.h"

namespace corvane {

// The ranges the game's arithmetic relies on for the saved numbers. A save file can decrypt and
// still hold anything (an edited file, a build with other rules), and the game must not run into
// overflow, endless count-downs or absurd speeds because of it. The level index is not ranged
// here: only the level flow knows how many levels there are.
class RecordRanges {
public:
    // The speed-up grants at most 3; at most a day of it can be banked.
    static constexpr std::int32_t MaxSpeedUpScale = 3;
    static constexpr float MaxLeftTime = 24.0f * 60.0f * 60.0f;
    // Counters (login days, rewards taken, charges owned, ...) never go below 0, and stay far
    // enough below the 32-bit limit that the game's own increments cannot overflow.
    static constexpr std::int32_t MaxCounter = 1'000'000'000;
    static constexpr std::int32_t MaxYear = 9999;

    // Brings every ranged member into its range; one "name old -> new" text per member changed.
    static std::vector<std::string> BringIntoRange(RecordData& record);
};

}  // namespace corvane
