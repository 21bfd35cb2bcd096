/*
 * Gives automation a JSON picture of the board and the window pixel of a bottle. Register hands
 * both functions to the shared hooks, and Unregister takes them back. Dump and LocateBottle read
 * the live board on each call and keep nothing, so a bottle's place in the dump is a valid index
 * for LocateBottle as long as the board's list stays the same.
 */
#include "game/board/BoardAutomation.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/board/BgController.h"
#include "game/board/BottleController.h"
#include "game/board/BottlesManager.h"
#include "game/board/CameraController.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/core/Scene.h"
#include "platform/render/OrthoView.h"

namespace game {
namespace {

// The looks the bottles show, each once, in board order.
template <typename Look>
nlohmann::ordered_json DistinctLooks(Look look) {
    std::vector<std::string> names;
    for (const BottleController* bottle : BottlesManager::Bottles()) {
        const std::string& name = look(*bottle);
        // A linear search keeps the order of first appearance, which a sorted set would lose:
        // looks b, a, b give [b, a].
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
    }
    return names;
}

nlohmann::ordered_json LookDump() {
    const BgController* background = engine::Scenes::FindComponent<BgController>();
    // null means there is no background controller, while an empty string means that no catalogue
    // entry has been applied.
    return {{"background", background ? nlohmann::ordered_json(background->AppliedName()) : nullptr},
            {"skins",
             DistinctLooks([](const BottleController& b) -> const std::string& { return b.AppliedSkin(); })},
            {"caps",
             DistinctLooks([](const BottleController& b) -> const std::string& { return b.AppliedCap(); })}};
}

}  // namespace

void BoardAutomation::Register() {
    engine::AutomationHooks& hooks = engine::AutomationHooks::Main();
    hooks.SetDumpSection("board", &Dump);
    hooks.SetBottleLocator(&LocateBottle);
}

void BoardAutomation::Unregister() {
    engine::AutomationHooks& hooks = engine::AutomationHooks::Main();
    hooks.RemoveDumpSection("board");
    // An empty function takes the locator's place.
    hooks.SetBottleLocator({});
}

nlohmann::ordered_json BoardAutomation::Dump() {
    nlohmann::ordered_json bottles = nlohmann::ordered_json::array();
    const auto& board = BottlesManager::Bottles();
    // Stays null unless the loop meets the source bottle.
    nlohmann::ordered_json selected = nullptr;
    for (std::size_t i = 0; i < board.size(); ++i) {
        const BottleController& bottle = *board[i];
        nlohmann::ordered_json layers = nlohmann::ordered_json::array();
        for (const WaterLayer& layer : bottle.Layers) {
            layers.push_back({layer.ColorIndex, layer.Amount});
        }
        bottles.push_back({{"layers", std::move(layers)},
                           {"state", static_cast<int>(bottle.State())},
                           {"destTotalAmount", bottle.DestTotalAmount()},
                           {"isDone", bottle.IsDone()}});
        // Bottles are matched by address, and the index is what gets written.
        if (&bottle == BottlesManager::SourceBottle()) {
            selected = static_cast<int>(i);
        }
    }
    return {{"count", board.size()},
            {"bottles", std::move(bottles)},
            {"selected", std::move(selected)},
            {"moves", BottlesManager::MoveOpStack().size()},
            {"finished", BottlesManager::Finished()},
            {"look", LookDump()}};
}

std::optional<glm::vec2> BoardAutomation::LocateBottle(int index) {
    const auto& board = BottlesManager::Bottles();
    const engine::Camera* camera = CameraController::MainCamera();
    // Checked before the list is indexed: with 7 bottles, 0 to 6 pass.
    if (index < 0 || static_cast<std::size_t>(index) >= board.size() || !camera) {
        return std::nullopt;
    }
    const glm::vec3 centre = board[static_cast<std::size_t>(index)]->GetTransform().Position();
    const glm::vec3 screen = camera->WorldToScreenPoint(centre);
    // Callers expect y counted from the top, so the window height is passed to turn the axis over.
    // A vertical flip is its own inverse, which lets a conversion named for the other direction
    // serve here.
    return engine::OrthoView::WindowToScreen({screen.x, screen.y},
                                             static_cast<float>(engine::Camera::ScreenSize().y));
}

}  // namespace game
