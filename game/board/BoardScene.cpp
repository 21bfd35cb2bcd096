/*
 * Builds the board's scene in code, from the camera to the touch area. Component types and sorting
 * layers are set up first, then each object is created with its components. The main camera is
 * handed to CameraController early, because the background and other board code reach it through
 * that class and not through the scene.
 */
#include "game/board/BoardScene.h"

#include "game/board/BgController.h"
#include "game/board/BottleController.h"
#include "game/board/BottlesManager.h"
#include "game/board/CameraController.h"
#include "game/board/PaletteParticles.h"
#include "game/board/ParticleController.h"
#include "game/board/SpoutController.h"
#include "game/board/UITouchHandler.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteRenderer.h"

namespace game {
namespace {

constexpr float BoardCameraDistance = -10.0f;
constexpr float StartCameraSize = 6.0f;
constexpr std::string_view DefaultBackgroundSprite = "Sprites/backgrounds/bg_0";
const engine::Color BoardClearColor = engine::Color::FromBytes(20, 24, 38);

}  // namespace

void BoardScene::RegisterComponentTypes() {
    engine::RenderModule::RegisterComponentTypes();
    BottleController::RegisterComponentType();
    SpoutController::RegisterComponentType();
    PaletteParticles::RegisterComponentType();
}

void BoardScene::DefineSortingLayers() {
    // The background's layer comes first in the list, and Build refers to it by this exact name.
    engine::SortingLayers::Define({"Background", "Default", "Effects"});
}

void BoardScene::Build(engine::Scene& scene) {
    RegisterComponentTypes();
    DefineSortingLayers();

    engine::SceneObject& cameraObject = scene.CreateObject("Main Camera");
    // The background is placed at depth 50, which is 60 units from this camera along z.
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, BoardCameraDistance});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // This is half the view's height, so 6 shows 12 world units from top to bottom.
    camera.SetOrthographicSize(StartCameraSize);
    camera.SetBackgroundColor(BoardClearColor);
    camera.SetMain(true);
    cameraObject.AddComponent<CameraController>();
    CameraController::SetMainCamera(
        &camera);  // before any component is created: the level flow may lay out first

    engine::SceneObject& background = scene.CreateObject("Background");
    // Added with its picture before BgController, whose OnCreated looks up the renderer on the
    // same object and covers the view at once; without a sprite that first call would do nothing.
    auto& backgroundImage =
        background.AddComponent<engine::SpriteRenderer>(engine::SpriteCache::Load(DefaultBackgroundSprite));
    backgroundImage.SetSortingLayer("Background");
    background.AddComponent<BgController>();

    engine::SceneObject& board = scene.CreateObject("BottlesManager");
    board.AddComponent<BottlesManager>();

    scene.CreateObject("ParticleController").AddComponent<ParticleController>();
    scene.CreateObject("TouchArea").AddComponent<UITouchHandler>();
}

}  // namespace game
