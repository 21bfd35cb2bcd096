/*
 * Stands between the board and the hooks that were installed before it. Calls about bottles go
 * straight to the bottle they name, pool, layout and slide calls go to BottlesManager, and three
 * board events go out on the event bus. Where the scene has no pool to serve the call, the work
 * falls back to Rest(). Construction installs the object, and either OnDestroyed or the destructor
 * puts the earlier hooks back, whichever comes first.
 */
#include "game/board/BoardSceneHooks.h"

#include "framework/core/Messenger.h"
#include "game/board/BoardAutomation.h"
#include "game/board/BottleController.h"
#include "game/board/BottlesManager.h"
#include "game/board/CameraController.h"
#include "game/board/ParticleController.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/BoxCollider.h"

namespace game {
namespace {

constexpr float SettleEffectSeconds = 3.0f;

}  // namespace

// Both members must read Installed() before Install(this) replaces it, or Rest() would lead back
// here and forward to itself. rest_ copies previous_, which works because previous_ is declared
// first.
BoardSceneHooks::BoardSceneHooks() : previous_(BoardHooks::Installed()), rest_(previous_) {
    // At once rather than when created, so a level started in the same build already slides.
    BoardHooks::Install(this);
}

BoardSceneHooks::~BoardSceneHooks() {
    // Hooks installed later stay in place; only when this object is still the installed one does
    // it hand back. After OnDestroyed has done so, this test fails and nothing happens twice.
    if (BoardHooks::Installed() == this) {
        BoardHooks::Install(previous_);
    }
}

void BoardSceneHooks::OnCreated() {
    BoardAutomation::Register();
}

void BoardSceneHooks::OnDestroyed() {
    BoardAutomation::Unregister();
    if (BoardHooks::Installed() == this) {
        BoardHooks::Install(previous_);
    }
}

void BoardSceneHooks::SetRest(BoardHooks* rest) {
    // Naming this object as its own rest would make each forwarded call recurse without end, so it
    // counts as nullptr, which Rest() turns into the standalone hooks.
    rest_ = rest == this ? nullptr : rest;
}

BoardHooks& BoardSceneHooks::Rest() const {
    if (rest_) {
        return *rest_;
    }
    // One fallback shared by all instances, built on first use, so Rest() can always return a
    // reference.
    static StandaloneBoardHooks standalone;
    return standalone;
}

void BoardSceneHooks::OnLevelStart() {
    corvane::Messenger<bool>::Broadcast("OnLevelStart", true);
}

void BoardSceneHooks::OnNoSteps() {
    corvane::Messenger<bool>::Broadcast("OnNoSteps", true);
}

void BoardSceneHooks::OnFirstGuideUpdate(int tapCount) {
    corvane::Messenger<int>::Broadcast("OnFirstGuideUpdate", tapCount);
}

void BoardSceneHooks::PlaySettleEffect() {
    if (const ParticleDefine* effects = ParticleController::Define()) {
        ParticleController::Play(effects->settleParticle, glm::vec3(0.0f), SettleEffectSeconds);
    }
}

BottleController& BoardSceneHooks::TakeBottleFromPool() {
    if (corvane::Pool* pool = BottlesManager::BottlePool()) {
        if (engine::SceneObject* copy = pool->GetPooledObject(true)) {
            if (auto* bottle = copy->GetComponent<BottleController>()) {
                return *bottle;
            }
        }
    }
    // Reached in three cases: no pool, no copy from the pool, or a copy without a
    // BottleController.
    engine::Log::Error("BottlesManager: no bottle pool with bottles; using bare bottles");
    return Rest().TakeBottleFromPool();
}

void BoardSceneHooks::ReclaimBottlesToPool() {
    if (BottlesManager::BottlePool()) {
        BottlesManager::ReclaimBottlesToPool();
    } else {
        Rest().ReclaimBottlesToPool();
    }
}

void BoardSceneHooks::LayoutBottles() {
    BottlesManager::LayoutBottles();
}

void BoardSceneHooks::StartLevelChangeSlide() {
    if (BottlesManager* manager = BottlesManager::Instance()) {
        manager->PlaySpawnSequence();
    }
}

BottleController* BoardSceneHooks::RayCastBottle(float screenX, float screenY) {
    const engine::Camera* camera = CameraController::MainCamera();
    if (!camera) {
        return nullptr;
    }
    // Null is the answer for a missing camera and for a ray that hits nothing; a hit on some other
    // object's collider also gives null, as it carries no BottleController.
    const auto hit = engine::CastRay(camera->ScreenPointToRay({screenX, screenY}));
    if (!hit) {
        return nullptr;
    }
    return hit->collider->Object().GetComponent<BottleController>();
}

void BoardSceneHooks::OnSelect(BottleController& bottle) {
    bottle.OnSelect();
}

void BoardSceneHooks::OnDeselect(BottleController& bottle) {
    bottle.OnDeselect();
}

void BoardSceneHooks::PlayRefusalShake(BottleController& bottle) {
    bottle.PlayRefusalShake();
}

void BoardSceneHooks::MoveBottleToTarget(BottleController& giver, BottleController& target, float amount) {
    giver.MoveBottleToTarget(target, amount);
}

void BoardSceneHooks::CapBottle(BottleController& bottle) {
    bottle.CapBottle();
}

void BoardSceneHooks::UncapBottle(BottleController& bottle) {
    bottle.UncapBottle();
}

void BoardSceneHooks::HideWave(BottleController& bottle) {
    bottle.ShowWave(false);
}

void BoardSceneHooks::RefreshColors(BottleController& bottle) {
    bottle.UpdateMatColor();
}

void BoardSceneHooks::RefreshHeights(BottleController& bottle) {
    bottle.UpdateColorHeight();
}

void BoardSceneHooks::RefreshRenderer(BottleController& bottle) {
    bottle.UpdateBottleCapacity();
    bottle.UpdateMatColor();
    bottle.UpdateColorHeight();
}

}  // namespace game
