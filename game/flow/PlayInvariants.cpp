/*
 * Compares the board and the player's record with the rules of play and turns each breach into a
 * line of text. Violations runs three checks in turn, all appending to one list, so one broken
 * rule does not hide another. The watch command hooks the same checks to level starts and gathers
 * their lines in a list that lives as long as the program. The check command joins that list with
 * a fresh run and succeeds only when both are empty.
 */
#include "game/flow/PlayInvariants.h"

#include <fmt/format.h>

#include <cmath>
#include <map>

#include "framework/core/Messenger.h"
#include "framework/record/RecordManager.h"
#include "game/board/BottleController.h"
#include "game/board/BottlesManager.h"
#include "game/flow/GameController.h"
#include "platform/app/automation/ScriptExtensions.h"
#include "platform/base/Log.h"

namespace game {
namespace {

// Amounts are floats streamed a frame at a time; a thousandth of a unit is far below a visible
// difference and far above the rounding of a level's pours.
constexpr float kTolerance = 1e-3f;

// Adds up each colour over all bottles, so a colour split into layers of 1 and 0.5 comes out as
// 1.5.
std::map<int, float> DefinedWater(const LevelData& level) {
    std::map<int, float> totals;
    for (const BottleData& bottle : level.BottleData) {
        for (const WaterLayer& layer : bottle.WaterLayers) {
            totals[layer.ColorIndex] += layer.Amount;
        }
    }
    return totals;
}

void CheckBottles(std::vector<std::string>& broken) {
    const auto& bottles = BottlesManager::Bottles();
    for (std::size_t i = 0; i < bottles.size(); ++i) {
        float total = 0.0f;
        for (const WaterLayer& layer : bottles[i]->Layers) {
            // A layer of -0.0005 passes as rounding, while one of -0.01 is reported.
            if (layer.Amount < -kTolerance) {
                broken.push_back(
                    fmt::format("bottle {} holds {} of colour {}", i, layer.Amount, layer.ColorIndex));
            }
            total += layer.Amount;
        }
        // The sum needs its own test, since layers that each pass can still overfill the bottle
        // together.
        if (total < -kTolerance || total > BottleContents::MaxAmount + kTolerance) {
            broken.push_back(fmt::format("bottle {} holds {} in all", i, total));
        }
    }
}

void CheckWater(std::vector<std::string>& broken) {
    const LevelData* level = GameController::LevelData();
    // Without a level there is no definition to compare with, so the check adds nothing.
    if (!level || BottleController::ActiveBottleCount() > 0 || BottlesManager::BoardLeaving()) {
        return;
    }
    std::map<int, float> onBoard;
    for (const BottleController* bottle : BottlesManager::Bottles()) {
        for (const WaterLayer& layer : bottle->Layers) {
            onBoard[layer.ColorIndex] += layer.Amount;
        }
    }
    std::map<int, float> defined = DefinedWater(*level);
    // Colours found only on the board get a starting amount of 0, or the loop below would never
    // visit them. With 0.5 of an undefined colour on the board, 0.5 is compared with 0 and
    // reported.
    for (const auto& [color, amount] : onBoard) {
        defined.try_emplace(color, 0.0f);
    }
    for (const auto& [color, amount] : defined) {
        // The lookup inserts 0 for a colour that is gone from the board, so water lost entirely is
        // reported too.
        const float now = onBoard[color];
        if (std::abs(now - amount) > kTolerance) {
            broken.push_back(
                fmt::format("colour {}: the level starts with {}, the board holds {}", color, amount, now));
        }
    }
}

void CheckRecord(std::vector<std::string>& broken) {
    const corvane::RecordData& record = corvane::RecordManager::Data();
    if (record.CoinCount() < 0 || record.CoinCount() > corvane::RecordData::MaxCoinCount) {
        broken.push_back(fmt::format("{} coins", record.CoinCount()));
    }
    if (record.UndoTimes() < 0) {
        broken.push_back(fmt::format("{} undo charges", record.UndoTimes()));
    }
}

// Broken rules seen at level starts since watch-invariants, for the next check-invariants.
std::vector<std::string>& SeenAtLevelStarts() {
    static std::vector<std::string> seen;
    return seen;
}

void CheckAtLevelStart(bool) {
    for (std::string& line : PlayInvariants::Violations()) {
        // Logged before the move below, which leaves the line's text unspecified.
        engine::Log::Errorf("[Invariants] at the start of level index {}: {}",
                            corvane::RecordManager::Data().CurLevelIndex(), line);
        SeenAtLevelStarts().push_back(std::move(line));
    }
}

}  // namespace

std::vector<std::string> PlayInvariants::Violations() {
    std::vector<std::string> broken;
    CheckBottles(broken);
    CheckWater(broken);
    CheckRecord(broken);
    return broken;
}

void PlayInvariants::RegisterScriptCommands() {
    const auto noArguments = [](std::string_view name) {
        // The name is captured as a view, so it must outlive the registered command; the string
        // literals passed below do.
        return [name](const engine::ScriptExtensions::Arguments& args) -> std::optional<std::string> {
            if (!args.empty()) {
                return fmt::format("{} takes no arguments", name);
            }
            return std::nullopt;
        };
    };
    engine::ScriptExtensions::Register("check-invariants", noArguments("check-invariants"),
                                       [](const engine::ScriptExtensions::Arguments&, std::string& whyNot) {
                                           // This is a copy: the stored lines stay, so a breach
                                           // seen at a level start also fails later checks in the
                                           // same run.
                                           std::vector<std::string> broken = SeenAtLevelStarts();
                                           for (std::string& line : Violations()) {
                                               broken.push_back(std::move(line));
                                           }
                                           whyNot = fmt::format("{}", fmt::join(broken, "; "));
                                           return broken.empty();
                                       });
    engine::ScriptExtensions::Register(
        "watch-invariants", noArguments("watch-invariants"),
        [](const engine::ScriptExtensions::Arguments&, std::string&) {
            // Keeps a repeated command from adding the listener a second time.
            static bool watching = false;
            if (!watching) {
                corvane::Messenger<bool>::AddListener("OnLevelStart", &CheckAtLevelStart);
                watching = true;
            }
            return true;
        });
}

}  // namespace game
