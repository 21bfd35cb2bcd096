#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a reward video shown by the desktop host does.
enum class RewardVideoOutcome : std::uint8_t {
    Play,        // "play": the overlay runs its length; the player may close it early
    WatchToEnd,  // "finish": watched to the end at once (automation)
    CloseEarly,  // "close": closed at once, before its end
};

std::optional<RewardVideoOutcome> RewardVideoOutcomeFromName(std::string_view name);
std::string_view RewardVideoOutcomeName(RewardVideoOutcome outcome);

// How the desktop stand-in of the publisher's SDK behaves, from the configuration asset at
// kResourcePath; a missing asset, or a member it leaves out, keeps the defaults below.
// Interstitials follow the reward videos' outcome: "play" shows them, the others close them at
// once. The remote values extend the defaults, so a configuration that names other keys still
// has the two switches on.
struct DesktopSdkHostConfig {
    static constexpr std::string_view kResourcePath = "TobrinAndroid/DesktopSdkHost";

    double adLoadSeconds = 1.0;
    double rewardVideoSeconds = 5.0;
    double interstitialSeconds = 3.0;
    bool adsReady = true;
    RewardVideoOutcome rewardVideo = RewardVideoOutcome::Play;
    bool rewardVideoSwitch = true;
    bool agreePolicy = true;
    std::string productName = "Water Sort";
    std::string channelName = "desktop";
    // The object the SDK calls back when a reward video was watched to the end.
    std::string rewardCallbackObject = "AdsTobrinAndroidHandler";

    // Real-name verification is off on the desktop, so play is not blocked by a verification
    // service the desktop cannot reach; a release configuration (or --remote) turns it on.
    std::map<std::string, bool, std::less<>> bools{{"real_name_certification_switch", false}};
    std::map<std::string, bool, std::less<>> switches{{"showMarket", true}};
    std::map<std::string, std::string, std::less<>> strings;
    std::map<std::string, std::int32_t, std::less<>> ints;
    std::map<std::string, float, std::less<>> floats;

    // The asset with the run's --remote values applied.
    static DesktopSdkHostConfig Load();

    // Sets a remote value from text for every getter it can answer: any text for GetString,
    // "true"/"false" for GetBool and GetSwitchState, whole numbers for GetInt and numbers for
    // GetFloat.
    void SetRemoteValue(const std::string& key, const std::string& value);
};

// Throws for a member of the wrong type or an unknown outcome name.
void from_json(const nlohmann::ordered_json& json, DesktopSdkHostConfig& config);

}  // namespace engine
