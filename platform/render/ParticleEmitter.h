#pragma once

#include "platform/render/ParticleSimulation.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/Sprite.h"

#include <memory>
#include <vector>

namespace engine {

// A particle effect on its object: emits at the object's world position, simulates in world
// space on scaled time (unless told otherwise) and draws each particle as a square, turned and
// narrowed as it spins and tumbles, textured with its sprite when it has one.
class ParticleEmitter final : public Renderer2D {
public:
    ParticleEmitter() = default;
    explicit ParticleEmitter(ParticleSettings settings) : simulation_(std::move(settings)) {}

    void Play() { simulation_.Play(); }
    void Stop() { simulation_.Stop(); }
    void Clear() { simulation_.Clear(); }
    bool IsPlaying() const { return simulation_.IsEmitting(); }
    bool IsAlive() const { return simulation_.IsAlive(); }
    std::size_t ParticleCount() const { return simulation_.Particles().size(); }

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    bool PlaysWhenEnabled() const { return playWhenEnabled_; }
    void SetPlaysWhenEnabled(bool plays) { playWhenEnabled_ = plays; }
    bool UsesUnscaledTime() const { return unscaledTime_; }
    void SetUsesUnscaledTime(bool unscaled) { unscaledTime_ = unscaled; }
    // The tints particles emitted from now on pick from (see ParticleSettings::colorChoices).
    void SetColorChoices(std::vector<Color> choices) { simulation_.SetColorChoices(std::move(choices)); }

    // Advances the simulation by `deltaSeconds`; the frame hook calls it with the frame time.
    void Advance(float deltaSeconds);
    const ParticleSimulation& Simulation() const { return simulation_; }

    // Prefab values: the ParticleSettings members, plus {"sprite": "Sprites/Star",
    //  "playWhenEnabled": true, "unscaledTime": false} and the sorting values.
    // Without a "seed" the engine's random source picks one.
    void Configure(const nlohmann::ordered_json& values);

    void Draw(RenderFrame& frame) const override;

protected:
    void OnEnabled() override;
    void OnFrame() override;

private:
    ParticleSimulation simulation_;
    std::shared_ptr<const Sprite> sprite_;
    bool playWhenEnabled_ = true;
    bool unscaledTime_ = false;
};

}  // namespace engine
