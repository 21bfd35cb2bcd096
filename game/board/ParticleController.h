#pragma once

#include <glm/vec3.hpp>

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/Pool.h"
#include "framework/core/PoolTemplate.h"
#include "framework/core/Singleton.h"
#include "game/board/ParticleDefine.h"
#include "platform/core/Ref.h"
#include "platform/render/ParticleEmitter.h"

namespace game {

// Plays effect templates at a place for a while, reusing their instances: one pool per template,
// grown only while every instance of it is still playing. A scene singleton of the game scene.
class ParticleController : public corvane::Singleton<ParticleController> {
public:
    static constexpr std::string_view kTypeName = "ParticleController";

    // The effect templates of the running singleton (loaded from "ParticleDefine" when it is
    // created), or nullptr when there is none.
    static const ParticleDefine* Define();

    // Takes an instance of `particle` out of its pool, restarts its particles at `position` and
    // hands it back after `duration` seconds of scaled time. Nothing for an empty template.
    static void Play(const corvane::PoolTemplate& particle, glm::vec3 position, float duration);

    void SetParticleDefine(std::shared_ptr<const ParticleDefine> define) {
        particleDefine_ = std::move(define);
    }
    // Effects waiting to be handed back.
    std::size_t PlayingCount() const { return playing_.size(); }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    struct Playing {
        engine::Ref<engine::SceneObject> effect;
        float remainingSeconds = 0.0f;
    };

    static corvane::Pool* PoolFor(const corvane::PoolTemplate& particle);
    void Restart(engine::SceneObject& effect, glm::vec3 position);
    // The frame work of the effects' hide timers: deactivating hands an effect back to its pool.
    void Hide(engine::SceneObject& effect, float duration);

    static inline std::map<const engine::PrefabTemplate*, corvane::Pool*> particlePool_;

    std::shared_ptr<const ParticleDefine> particleDefine_;
    std::vector<Playing> playing_;
    std::vector<engine::ParticleEmitter*> emitters_;  // scratch
};

}  // namespace game
