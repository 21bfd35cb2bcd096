/*
 * Plays pooled particle effects and switches each one off when its time is up. Play takes an
 * instance from the template's pool, Restart places it and starts its emitters afresh, and Hide
 * books it in playing_. OnFrame counts the bookings down and deactivates the expired effects,
 * which hands them back. The table of pools is static and outlives the singleton, so its entries
 * are checked against the pool manager before use.
 */
#include "game/board/ParticleController.h"

#include "framework/core/PoolManager.h"
#include "platform/base/ConfigAssets.h"
#include "platform/core/SceneObject.h"
#include "platform/time/Clock.h"

namespace game {
namespace {

// Only a starting capacity; both lists grow beyond it when needed.
constexpr std::size_t ExpectedEffectsAtOnce = 16;

}  // namespace

void ParticleController::OnCreated() {
    // A definition set before creation is kept and nothing is loaded.
    if (!particleDefine_) {
        particleDefine_ = engine::ConfigAssets::Load<ParticleDefine>("ParticleDefine");
    }
    playing_.reserve(ExpectedEffectsAtOnce);
    emitters_.reserve(ExpectedEffectsAtOnce);
}

const ParticleDefine* ParticleController::Define() {
    ParticleController* controller = Instance();
    return controller ? controller->particleDefine_.get() : nullptr;
}

// The template must not be empty, which Play checks first. Pools are looked up by the root
// object's name, so templates need distinct root names to get pools of their own.
corvane::Pool* ParticleController::PoolFor(const corvane::PoolTemplate& particle) {
    const std::string& name = particle->Root().name;
    // A pool is only trusted while the pool manager still knows it (a new manager after a
    // restart starts with no pools).
    if (auto known = particlePool_.find(particle.get()); known != particlePool_.end()) {
        if (corvane::PoolManager::GetPoolByName(name) == known->second) {
            return known->second;
        }
        particlePool_.erase(known);
    }
    // Adopts a pool already registered under this name before making a new one.
    corvane::Pool* pool = corvane::PoolManager::GetPoolByName(name);
    if (!pool) {
        corvane::PoolSettings settings;
        settings.name = name;
        settings.type = corvane::PoolType::Single;
        settings.singlePoolTemplate = particle;
        settings.size = 1;
        settings.autoSizeIncrement = true;
        pool = corvane::PoolManager::AddPool(settings);
    }
    if (pool) {
        particlePool_.emplace(particle.get(), pool);
    }
    return pool;
}

void ParticleController::Play(const corvane::PoolTemplate& particle, glm::vec3 position, float duration) {
    ParticleController* controller = Instance();
    if (!particle || !controller) {
        return;
    }
    corvane::Pool* pool = PoolFor(particle);
    engine::SceneObject* effect = pool ? pool->GetPooledObject(true) : nullptr;
    if (!effect) {
        return;
    }
    controller->Restart(*effect, position);
    controller->Hide(*effect, duration);
}

void ParticleController::Restart(engine::SceneObject& effect, glm::vec3 position) {
    effect.GetTransform().SetPosition(position);
    emitters_.clear();
    effect.GetComponentsInChildren(emitters_, true);
    for (engine::ParticleEmitter* emitter : emitters_) {
        // A reused instance may still hold particles of its last run, so they are cleared before
        // it plays again.
        emitter->Stop();
        emitter->Clear();
        emitter->Play();
    }
}

void ParticleController::Hide(engine::SceneObject& effect, float duration) {
    playing_.push_back(Playing{engine::Ref<engine::SceneObject>(effect), duration});
}

void ParticleController::OnFrame() {
    const float seconds = static_cast<float>(engine::Clock::DeltaTime());
    // Compacts the list in place and keeps its order: when B of A, B, C expires, C moves to slot 1
    // and the list shrinks to 2. An entry whose effect no longer exists is dropped with nothing to
    // deactivate.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < playing_.size(); ++i) {
        Playing& entry = playing_[i];
        entry.remainingSeconds -= seconds;
        if (entry.remainingSeconds > 0.0f && entry.effect) {
            if (kept != i) {
                playing_[kept] = std::move(entry);
            }
            ++kept;
        } else if (engine::SceneObject* effect = entry.effect.Get()) {
            effect->SetActive(false);
        }
    }
    playing_.resize(kept);
}

}  // namespace game
