#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>

#include "framework/core/Singleton.h"
#include "game/flow/TimeType.h"

namespace Velmor {

// The speed-up keeps running while the game is away. Whenever the app goes to the background or
// quits, the moment is stamped into the record's offLineTime (in the binary date-time form every
// build's saves share) and the record is saved; the main page asks how long the game was away.
//
// Coming back from the background writes nothing: the stamp stays the moment the player left.
// The time away ends there, though, while the stamp may be read only at the next opening of the
// main page, after minutes of play the speed-up's countdown has already taken off. So a return
// to the game (and the manager's start, for the stamp of an earlier run) puts the time away
// aside and marks the stamp as counted; the main page takes the time away once. A stamp written
// while some of it is still to be taken lies that much earlier, so that a quit before the next
// opening carries it into the next run (and any build reading the save counts it in full).
class OfflineTimeManager : public corvane::Singleton<OfflineTimeManager> {
public:
    static constexpr std::string_view kTypeName = "OfflineTimeManager";

    // Whole hours, seconds or minutes (any other type) the game was away and the speed-up has not
    // yet been told of, cut toward zero; negative when the device clock was set back before the
    // stamp, 0 without a stamp.
    int GetOfflineTimeToInt(TimeType type) const;
    // The same, after which that time away counts as taken off: a second call gives 0 until the
    // game is away again.
    int TakeOfflineTimeToInt(TimeType type);

    // Stamps the record with the start of the time away not yet taken (now, unless some is still
    // to be taken) and saves it.
    void StampAndSave();

    // The state dump's "offlineTime": the stamp as stored and as local time, and minutes away.
    static nlohmann::ordered_json DumpJson();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    // Time away in 100 ns ticks: what was put aside, and the stamp's time to now while it has not
    // been counted (the game is in the background, or the stamp came from the save).
    std::int64_t AwayTicks() const;
    // The game is in the foreground again: the stamp's time away ends now.
    void CountStamp();

    std::int64_t awayTicks_ = 0;
    std::int64_t countedStamp_ = 0;
};

}  // namespace Velmor
