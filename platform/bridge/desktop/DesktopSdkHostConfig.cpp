/*
 * Turns the JSON asset and the run's launch options into the host's settings. Load takes the
 * parsed asset, or the defaults, and lays the remote values over it, so a launch option wins over
 * the asset. from_json fills absent members from a default-built configuration and rejects bad
 * ones by throwing.
 */
#include "platform/bridge/desktop/DesktopSdkHostConfig.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "platform/app/LaunchOptions.h"
#include "platform/base/ConfigAssets.h"

namespace engine {
namespace {

// Read in both directions, so each outcome needs exactly one row. RewardVideoOutcomeName uses what
// it finds without checking, so a new outcome must be added here, and the array size raised with
// it.
constexpr std::array<std::pair<std::string_view, RewardVideoOutcome>, 3> kOutcomeNames{{
    {"play", RewardVideoOutcome::Play},
    {"finish", RewardVideoOutcome::WatchToEnd},
    {"close", RewardVideoOutcome::CloseEarly},
}};

template <typename Map>
void MergeInto(Map& target, const nlohmann::ordered_json& json, const char* member) {
    // An absent member changes nothing. Keys that are present overwrite their entries, and the
    // other entries stay.
    if (auto found = json.find(member); found != json.end()) {
        for (const auto& [key, value] : found->items()) {
            target[key] = value.template get<typename Map::mapped_type>();
        }
    }
}

}  // namespace

std::optional<RewardVideoOutcome> RewardVideoOutcomeFromName(std::string_view name) {
    auto found =
        std::ranges::find(kOutcomeNames, name, &std::pair<std::string_view, RewardVideoOutcome>::first);
    return found == kOutcomeNames.end() ? std::nullopt : std::optional(found->second);
}

std::string_view RewardVideoOutcomeName(RewardVideoOutcome outcome) {
    auto found =
        std::ranges::find(kOutcomeNames, outcome, &std::pair<std::string_view, RewardVideoOutcome>::second);
    return found->first;
}

void from_json(const nlohmann::ordered_json& json, DesktopSdkHostConfig& config) {
    const DesktopSdkHostConfig defaults;
    // Negative lengths become 0, so -2 means no wait.
    config.adLoadSeconds = std::max(0.0, json.value("adLoadSeconds", defaults.adLoadSeconds));
    config.rewardVideoSeconds = std::max(0.0, json.value("rewardVideoSeconds", defaults.rewardVideoSeconds));
    config.interstitialSeconds =
        std::max(0.0, json.value("interstitialSeconds", defaults.interstitialSeconds));
    config.adsReady = json.value("adsReady", defaults.adsReady);
    // The default goes through its name as well, so absent and given values share one parsing
    // path.
    const std::string outcome =
        json.value("rewardVideo", std::string(RewardVideoOutcomeName(defaults.rewardVideo)));
    auto parsed = RewardVideoOutcomeFromName(outcome);
    if (!parsed) {
        throw std::invalid_argument("rewardVideo must be \"play\", \"finish\" or \"close\", not \"" +
                                    outcome + "\"");
    }
    config.rewardVideo = *parsed;
    config.rewardVideoSwitch = json.value("rewardVideoSwitch", defaults.rewardVideoSwitch);
    config.agreePolicy = json.value("agreePolicy", defaults.agreePolicy);
    config.productName = json.value("productName", defaults.productName);
    config.channelName = json.value("channelName", defaults.channelName);
    config.rewardCallbackObject = json.value("rewardCallbackObject", defaults.rewardCallbackObject);
    // These two maps have built-in entries. Starting from them means an asset that lists one other
    // switch still keeps "showMarket" on.
    config.bools = defaults.bools;
    config.switches = defaults.switches;
    MergeInto(config.bools, json, "bools");
    MergeInto(config.switches, json, "switches");
    MergeInto(config.strings, json, "strings");
    MergeInto(config.ints, json, "ints");
    MergeInto(config.floats, json, "floats");
}

DesktopSdkHostConfig DesktopSdkHostConfig::Load() {
    auto asset = ConfigAssets::Load<DesktopSdkHostConfig>(kResourcePath);
    // Works on a copy, so remote values are not written into the loaded asset.
    DesktopSdkHostConfig config = asset ? *asset : DesktopSdkHostConfig{};
    for (const auto& [key, value] : LaunchOptions::Current().remoteValues) {
        config.SetRemoteValue(key, value);
    }
    return config;
}

// "7" sets the string, int and float; "2.5" the string and float; "true" the string and both bool
// maps. A map the text does not fit keeps its earlier entry.
void DesktopSdkHostConfig::SetRemoteValue(const std::string& key, const std::string& value) {
    strings[key] = value;
    if (value == "true" || value == "false") {
        bools[key] = value == "true";
        switches[key] = value == "true";
    }
    std::int32_t whole = 0;
    const char* end = value.data() + value.size();
    // Requiring stop to reach the end rejects partial numbers: "2.5" would otherwise be stored as
    // 2. A value beyond 32 bits, such as 3000000000, reports an error and is skipped here, but
    // still fits the float below.
    if (auto [stop, error] = std::from_chars(value.data(), end, whole); error == std::errc() && stop == end) {
        ints[key] = whole;
    }
    float number = 0;
    if (auto [stop, error] = std::from_chars(value.data(), end, number);
        error == std::errc() && stop == end) {
        floats[key] = number;
    }
}

}  // namespace engine
