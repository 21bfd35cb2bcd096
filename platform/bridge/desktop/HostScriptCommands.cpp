/*
 * Connects the desktop SDK host to the automation layer. A dump section reports the host's state
 * together with the vibration counters, and the ads command changes how ads behave. The command is
 * registered as a pair: a check that only reads the words, and an action that changes the shared
 * host.
 */
#include "platform/bridge/desktop/HostScriptCommands.h"

#include <fmt/format.h>

#include "platform/app/automation/AutomationHooks.h"
#include "platform/app/automation/ScriptExtensions.h"
#include "platform/bridge/VibrationRequests.h"
#include "platform/bridge/desktop/DesktopSdkHost.h"

namespace engine {

std::optional<std::string> CheckAdsCommand(const std::vector<std::string>& words) {
    if (words.empty()) {
        return "ads needs at least one of ready, unready, play, finish, close, e.g. 'ads ready finish'";
    }
    for (const std::string& word : words) {
        // Outcome names go through the same lookup as in ApplyAdsCommand, so a word accepted here
        // is one that the action can carry out.
        if (word != "ready" && word != "unready" && !RewardVideoOutcomeFromName(word)) {
            return fmt::format("ads: unknown behaviour '{}' (use ready, unready, play, finish, close)", word);
        }
    }
    return std::nullopt;
}

void ApplyAdsCommand(const std::vector<std::string>& words) {
    DesktopSdkHost& host = *DesktopSdkHost::Shared();
    // Readiness and outcome are set separately: ready finish sets both, while ready unready leaves
    // the ads unready.
    for (const std::string& word : words) {
        if (word == "ready" || word == "unready") {
            host.SetAdsReady(word == "ready");
        } else if (auto outcome = RewardVideoOutcomeFromName(word)) {
            host.SetRewardVideoOutcome(*outcome);
        }
    }
}

void RegisterHostScriptCommands() {
    AutomationHooks::Main().SetDumpSection("sdkHost", [] {
        nlohmann::ordered_json host = DesktopSdkHost::Shared()->DumpJson();
        // What the game asked of the vibrator, and how often the vibrator itself was called.
        host["vibrator"] = {{"requests", VibrationRequests::Requested()},
                            {"vibrations", VibrationRequests::Vibrated()}};
        return host;
    });
    ScriptExtensions::Register("ads", CheckAdsCommand,
                               [](const std::vector<std::string>& words, std::string&) {
                                   ApplyAdsCommand(words);
                                   return true;
                               });
}

}  // namespace engine
