/*
 * Ties a particle simulation to a scene object: each frame it advances the simulation at the
 * object's position, and Draw turns the live particles into quads. Draw only reads the simulation,
 * so drawing twice moves nothing.
 */
#include "platform/render/ParticleEmitter.h"

#include "platform/core/SceneObject.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/SpriteCache.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine {

void ParticleEmitter::Advance(float deltaSeconds) {
    glm::vec3 position = GetTransform().Position();
    simulation_.Update(deltaSeconds, {position.x, position.y});
}

void ParticleEmitter::Configure(const nlohmann::ordered_json& values) {
    ParticleSettings settings = values.get<ParticleSettings>();
    // A picked seed lets emitters with the same values differ; a given one repeats its sequence.
    if (!values.contains("seed")) {
        settings.seed = static_cast<std::uint32_t>(Random::Range(1, 1 << 30));
    }
    // The new simulation is empty and stopped, so an emitter that is already enabled stays silent
    // until Play or the next OnEnabled.
    simulation_ = ParticleSimulation(std::move(settings));
    if (auto sprite = values.find("sprite"); sprite != values.end() && sprite->is_string()) {
        sprite_ = SpriteCache::Load(sprite->get<std::string>());
    }
    // Absent keys keep the current flags here, so values set earlier in code survive.
    playWhenEnabled_ = values.value("playWhenEnabled", playWhenEnabled_);
    unscaledTime_ = values.value("unscaledTime", unscaledTime_);
    ConfigureSorting(values);
}

void ParticleEmitter::OnEnabled() {
    Renderer2D::OnEnabled();
    if (playWhenEnabled_) {
        simulation_.Play();
    }
}

void ParticleEmitter::OnFrame() {
    Advance(static_cast<float>(unscaledTime_ ? Clock::UnscaledDeltaTime() : Clock::DeltaTime()));
}

void ParticleEmitter::Draw(RenderFrame& frame) const {
    const SpriteImage* image = sprite_ ? &sprite_->Image() : nullptr;
    ClipPolygon& square = frame.Scratch();
    for (const Particle& particle : simulation_.Particles()) {
        float half = simulation_.SizeOf(particle) * 0.5f;
        if (half <= 0.0f) {
            continue;
        }
        const glm::vec2 p = particle.position;
        // Tumbling narrows the width alone: an eighth of a turn leaves about 0.71 of it, a quarter
        // turn almost nothing.
        const float halfWidth = half * ParticleSimulation::WidthShareOf(particle);
        if (halfWidth <= 0.0f) {
            continue;
        }
        const float radians = glm::radians(particle.rotationDegrees);
        // Half the square's sides as turned vectors: at 90 degrees `across` points up and `up`
        // points left.
        const glm::vec2 across = glm::vec2(std::cos(radians), std::sin(radians)) * halfWidth;
        const glm::vec2 up = glm::vec2(-std::sin(radians), std::cos(radians)) * half;
        square.clear();
        // Corners go round from the lower left; v is 1 at the bottom because texture y runs down
        // while world y runs up.
        square.push_back({p - across - up, {0.0f, 1.0f}});
        square.push_back({p + across - up, {1.0f, 1.0f}});
        square.push_back({p + across + up, {1.0f, 0.0f}});
        square.push_back({p - across + up, {0.0f, 0.0f}});
        frame.AddPolygon(*this, image, square, simulation_.ColorOf(particle));
    }
}

}  // namespace engine
