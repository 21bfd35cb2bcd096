#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

#include "framework/core/Singleton.h"
#include "game/flow/TimeType.h"

namespace Velmor {

// The speed-up keeps running while the game is away. Whenever the app goes to the background or
// quits, the moment is stamped into the record's offLineTime (in the binary date-time form every
// build's saves share) and the record is saved; the main page asks how long ago that was.
// Coming back from the background writes nothing: the stamp stays the moment the player left.
class OfflineTimeManager : public corvane::Singleton<OfflineTimeManager> {
public:
    static constexpr std::string_view kTypeName = "OfflineTimeManager";

    // Whole hours, seconds or minutes (any other type) from the stamp to now, cut toward zero;
    // negative when the device clock was set back before the stamp, 0 without a stamp.
    int GetOfflineTimeToInt(TimeType type) const;

    // Stamps the record with now and saves it.
    void StampAndSave();

    // The state dump's "offlineTime": the stamp as stored and as local time, and minutes away.
    static nlohmann::ordered_json DumpJson();

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
};

}  // namespace Velmor
