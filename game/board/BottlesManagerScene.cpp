// The scene side of the board: pools, layout, skins, the level-change slide, the tap ray cast and
// the settle effect.
#include <cmath>

#include "framework/core/PoolManager.h"
#include "game/board/BgController.h"
#include "game/board/BoardAutomation.h"
#include "game/board/BoardCatalogue.h"
#include "game/board/BoardHooks.h"
#include "game/board/BoardLayout.h"
#include "game/board/BottleController.h"
#include "game/board/BottlesManager.h"
#include "game/board/CameraController.h"
#include "game/board/ParticleController.h"
#include "game/board/model/PuzzleDatabase.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/BoxCollider.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {

// InitBottlePool and LivePool both use these names, so a pool is found again only under the
// constant it was created with.
constexpr std::string_view BottlePoolName = "Bottle";
constexpr std::string_view SpoutPoolName = "Spout";
constexpr float SlideDistance = 10.0f;
constexpr float CameraFitSeconds = 0.5f;
constexpr float BackgroundExtraHeight = 3.0f;
// Stands in for the database's bottle width when no puzzle database is loaded.
constexpr float DefaultBottleWidth = 90.0f;
constexpr float SettleEffectSeconds = 3.0f;

}  // namespace

void BottlesManager::OnCreated() {
    // Space for 28 positions, twice the starting pool, because the bottle pool can grow past 14.
    layoutScratch_.reserve(2 * BottlePoolSize);
    BuildSpawnSequence();
    // From here on InScene answers with this board, so new pools hang their copies under its
    // object and LayoutBottles places bottles.
    inScene_ = engine::Ref<engine::Component>(static_cast<engine::Component*>(this));
    BoardAutomation::Register();
}

// The scene reference goes before the rest, so the static methods already act as they do without a
// scene. The slide must be killed too: its callback holds a reference to the board object.
void BottlesManager::OnDestroyed() {
    BoardAutomation::Unregister();
    inScene_.Reset();
    spawnSequence_.Kill();
    Singleton<BottlesManager>::OnDestroyed();
}

BottlesManager* BottlesManager::InScene() {
    // The cast relies on inScene_ holding nothing but the BottlesManager that OnCreated stored
    // there.
    return static_cast<BottlesManager*>(inScene_.Get());
}

// The tweens take their duration when they are built, so a new value needs a new sequence. That
// one starts paused and a slide in progress is dropped along with its rebuild, so call this
// between slides.
void BottlesManager::setScrollDuration(float seconds) {
    scrollDuration_ = seconds;
    spawnSequence_.Kill();
    BuildSpawnSequence();
}

void BottlesManager::BuildSpawnSequence() {
    // Built once and played again for every level, so a level change makes no tweens.
    engine::SceneObject& board = Object();
    // With the default 0.3 s, x runs from 0 to -10, the board is rebuilt out of view, and x runs
    // from 10 back to 0, 0.6 s in all. Reusable lets PlaySpawnSequence restart it after it has
    // finished.
    spawnSequence_ =
        engine::Tweens::Sequence(engine::TweenTargetOf(static_cast<const engine::Component&>(*this)))
            .Then(engine::Tweens::MoveXTo(board, -SlideDistance, scrollDuration_))
            .Call([&board] {
                // The layout writes world points as local positions, so the board must stand at
                // the origin while it is rebuilt. At x = -10 a bottle meant for world x = 2 would
                // end up at -8.
                board.GetTransform().SetPosition(glm::vec3(0.0f));
                RebuildBoard();
                board.GetTransform().SetPosition({SlideDistance, 0.0f, 0.0f});
            })
            .Then(engine::Tweens::MoveXTo(board, 0.0f, scrollDuration_))
            .Reusable()
            .Paused();
}

void BottlesManager::PlaySpawnSequence() {
    spawnSequence_.Restart();
}

corvane::Pool* BottlesManager::LivePool(corvane::Pool* pool, std::string_view name) {
    // The pool manager outlives scenes but may itself be gone (end of run, tests).
    return pool && corvane::PoolManager::GetPoolByName(name) == pool ? pool : nullptr;
}

corvane::Pool* BottlesManager::BottlePool() {
    return LivePool(bottlePool_, BottlePoolName);
}

corvane::Pool* BottlesManager::SpoutPool() {
    return LivePool(spoutPool_, SpoutPoolName);
}

corvane::Pool* BottlesManager::AddBoardPool(std::string_view name, const corvane::PoolTemplate& poolTemplate,
                                            int size) {
    if (corvane::Pool* earlier = corvane::PoolManager::GetPoolByName(name)) {
        corvane::PoolManager::DestroyPool(earlier);
    }
    corvane::PoolSettings settings;
    settings.name = std::string(name);
    settings.type = corvane::PoolType::Single;
    settings.singlePoolTemplate = poolTemplate;
    settings.size = size;
    settings.autoSizeIncrement = true;
    // The scene's board only: a manager made here for the pools would count as a board in the
    // scene, though no scene built it.
    if (BottlesManager* manager = InScene()) {
        settings.objectsContainer = engine::Ref<engine::SceneObject>(manager->Object());
    }
    return corvane::PoolManager::AddPool(settings);
}

void BottlesManager::InitBottlePool(const corvane::PoolTemplate& bottleTemplate) {
    // An empty template leaves the stored pointer as it was.
    if (bottleTemplate) {
        bottlePool_ = AddBoardPool(BottlePoolName, bottleTemplate, BottlePoolSize);
    }
}

void BottlesManager::InitSpoutPool(const corvane::PoolTemplate& spoutTemplate) {
    if (spoutTemplate) {
        spoutPool_ = AddBoardPool(SpoutPoolName, spoutTemplate, SpoutPoolSize);
    }
}

BottleController& BottlesManager::TakeBottleFromPool() {
    if (corvane::Pool* pool = BottlePool()) {
        if (engine::SceneObject* copy = pool->GetPooledObject(true)) {
            if (auto* bottle = copy->GetComponent<BottleController>()) {
                return *bottle;
            }
        }
    }
    if (InScene()) {
        engine::Log::Error("BottlesManager: no bottle pool with bottles; using bare bottles");
    }
    return standInPool_.GetPooledObject();
}

// Motion stops before the bottles go back, so no running pour moves a bottle that has been handed
// out again. Both pools are emptied because bottles may have come from either. The bottle list
// keeps its pointers.
void BottlesManager::ReclaimBottlesToPool() {
    for (BottleController* bottle : bottleControllers_) {
        bottle->StopMotion();
    }
    if (corvane::Pool* pool = BottlePool()) {
        pool->ReturnToPoolEverything(true);
    }
    standInPool_.ReturnToPoolEverything();
}

BottleController* BottlesManager::RayCastBottle(float screenX, float screenY) {
    const engine::Camera* camera = CameraController::MainCamera();
    if (!camera) {
        return nullptr;
    }
    const auto hit = engine::CastRay(camera->ScreenPointToRay({screenX, screenY}));
    if (!hit) {
        return nullptr;
    }
    // A hit on something that is not a bottle also gives nullptr.
    return hit->collider->Object().GetComponent<BottleController>();
}

void BottlesManager::PlaySettleEffect() {
    // The effects belong to the game scene; a board without it celebrates nothing.
    if (!InScene()) {
        return;
    }
    if (const ParticleDefine* effects = ParticleController::Define()) {
        ParticleController::Play(effects->settleParticle, glm::vec3(0.0f), SettleEffectSeconds);
    }
}

void BottlesManager::LayoutBottles() {
    sourceBottle_ = nullptr;
    if (!InScene()) {
        return;  // bare bottles stand nowhere
    }
    const int count = static_cast<int>(bottleControllers_.size());
    const PuzzleDatabase* database = BoardCatalogue::Database();
    engine::Camera* camera = CameraController::MainCamera();
    const float* fitted = database ? database->CameraSizeFor(count) : nullptr;
    const float oldSize = camera ? camera->OrthographicSize() : 0.0f;
    // Without a database, or with no entry for this count, the camera keeps its present size.
    const float size = fitted ? *fitted : oldSize;
    if (camera) {
        // ScreenToWorldPoint works with the camera's current size, so the final size is set for
        // the placement below and the old one put back afterwards.
        camera->SetOrthographicSize(size);
    }

    const glm::vec2 screen(engine::Camera::ScreenSize());
    const float bottleWidth = database ? database->BottleSize.x : DefaultBottleWidth;
    BoardLayout::ScreenPositions(count, screen, bottleWidth, BoardHooks::Current().Rows(), layoutScratch_);
    for (int i = 0; i < count; ++i) {
        const glm::vec2 point = layoutScratch_[static_cast<std::size_t>(i)];
        // Without a camera the pixel coordinates serve directly as positions.
        const glm::vec3 world = camera ? camera->ScreenToWorldPoint({point, 0.0f}) : glm::vec3(point, 0.0f);
        bottleControllers_[static_cast<std::size_t>(i)]->GetTransform().SetLocalPosition(
            {world.x, world.y, 0.0f});
    }

    for (BottleController* bottle : bottleControllers_) {
        // A second pass, so each Init runs when the whole board already stands in its new layout.
        bottle->Init();
    }

    if (camera) {
        // The bottles were placed for the new size; the view eases there from where it was.
        camera->SetOrthographicSize(oldSize);
        // Ends an earlier zoom still running on the camera; otherwise two tweens would write the
        // size at once.
        engine::Tweens::KillTarget(&camera->Object());
        engine::FloatAccess orthoSize{[camera] { return camera->OrthographicSize(); },
                                      [camera](float value) { camera->SetOrthographicSize(value); }};
        engine::Tweens::OrthoSizeTo(engine::TweenTargetOf(static_cast<const engine::Component&>(*camera)),
                                    std::move(orthoSize), size, CameraFitSeconds);
    }
    if (BgController* background = BgController::Instance()) {
        // The background grows in step with the camera: a size of 8 gives a height of 11 over the
        // same 0.5 s.
        background->DoAnimHeight(size + BackgroundExtraHeight, CameraFitSeconds);
    }
}

// Reaches only the bottles on the board, not the copies waiting in the pool.
void BottlesManager::ChangeSkin(std::string_view bottleId) {
    for (BottleController* bottle : bottleControllers_) {
        bottle->ChangeSkin(bottleId);
    }
}

void BottlesManager::ChangeCap(std::string_view capId) {
    for (BottleController* bottle : bottleControllers_) {
        bottle->ChangeCap(capId);
    }
}

}  // namespace game
