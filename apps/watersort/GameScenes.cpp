/*
 * Builds the game's two scenes and registers them by name with the runtime. Component types and
 * sorting layers are set up first, then both builders are registered, and only then is the startup
 * scene loaded. The game builder puts the level controller in last, after the board and canvas it
 * depends on.
 */
#include "apps/watersort/GameScenes.h"

#include <string>

#include "framework/ui/UIManager.h"
#include "game/board/BoardScene.h"
#include "game/flow/GameController.h"
#include "game/flow/GameInitializer.h"
#include "game/flow/OfflineTimeManager.h"
#include "game/pages/PageComponentTypes.h"
#include "game/pages/TesterCommands.h"
#include "platform/base/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace watersort {
namespace {

constexpr std::string_view kSplashTemplate = "SplashScreen";

}  // namespace

void BuildStartupScene(engine::Scene&) {
    // A null result is only logged; the builder still returns normally.
    if (!engine::Prefabs::Instantiate(kSplashTemplate)) {
        engine::Log::Error("watersort: the splash screen template is missing; the game cannot start");
    }
}

void BuildGameScene(engine::Scene& scene) {
    game::BoardScene::Build(scene);
    // The instance is renamed to RootCanvasName, replacing whatever name it came with. If the
    // template is missing, the rest of the scene is still built.
    if (engine::SceneObject* canvas = engine::Prefabs::Instantiate(corvane::UIManager::RootCanvasTemplate)) {
        canvas->SetName(std::string(corvane::UIManager::RootCanvasName));
    }
    game::AddPageShortcuts(scene);
    game::AddTesterPagesConsoleSection();
    scene.CreateObject(std::string(Velmor::OfflineTimeManager::kTypeName))
        .AddComponent<Velmor::OfflineTimeManager>();
    // Last: its start-up fills the pools the board made and starts the saved level.
    scene.CreateObject(std::string(game::GameController::kTypeName)).AddComponent<game::GameController>();
}

void StartGameScenes() {
    // These registrations come before LoadScene, so they are in place whenever a builder runs.
    game::BoardScene::RegisterComponentTypes();
    game::BoardScene::DefineSortingLayers();
    game::GameInitializer::RegisterComponentType();
    game::RegisterPageComponentTypes();
    engine::Runtime::RegisterScene(std::string(kStartupScene), BuildStartupScene);
    engine::Runtime::RegisterScene(std::string(kGameScene), BuildGameScene);
    engine::Runtime::LoadScene(kStartupScene);
}

}  // namespace watersort
