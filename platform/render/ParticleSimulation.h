#pragma once

#include "platform/render/Color.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// What an effect emitter does, as designers tune it.
struct ParticleSettings {
    struct Burst {
        float time = 0.0f;  // seconds into each cycle
        int count = 0;
    };

    float duration = 1.0f;  // seconds of one emission cycle
    bool looping = false;   // start a new cycle at the end of each
    float rate = 10.0f;     // particles per second while emitting
    std::vector<Burst> bursts;
    int maxParticles = 100;

    float lifetimeMin = 1.0f;
    float lifetimeMax = 1.0f;
    float speedMin = 1.0f;
    float speedMax = 1.0f;
    float directionDegrees = 90.0f;  // centre of the emission cone, 90 is straight up
    float spreadDegrees = 360.0f;    // full width of the cone
    float radius = 0.0f;             // particles start within this distance of the emitter
    glm::vec2 gravity{0.0f, 0.0f};   // world units per second squared

    float startSize = 0.1f;  // world units, interpolated to endSize over a particle's life
    float endSize = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    // Each particle is tinted by one of these, picked at random as it is emitted, over the
    // start-to-end colour; none: no tint.
    std::vector<Color> colorChoices;

    // Turning in the plane: a start angle and a speed, both picked per particle (degrees and
    // degrees per second; a negative speed turns clockwise).
    float startRotationMin = 0.0f;
    float startRotationMax = 0.0f;
    float spinMin = 0.0f;
    float spinMax = 0.0f;
    // Turning about the particle's own upright axis, as a falling paper strip tumbles: turns per
    // second, picked per particle; its width follows the cosine of the turn.
    float flipMin = 0.0f;
    float flipMax = 0.0f;

    std::uint32_t seed = 1;
};

// JSON form: the member names above; bursts as [{"time": 0, "count": 30}], gravity as [x, y],
// colorChoices as a list of colours.
void from_json(const nlohmann::ordered_json& json, ParticleSettings& settings);

struct Particle {
    glm::vec2 position{0.0f};
    glm::vec2 velocity{0.0f};
    float age = 0.0f;
    float lifetime = 1.0f;
    float rotationDegrees = 0.0f;
    float spinDegreesPerSecond = 0.0f;
    float flipTurns = 0.0f;  // how far it has tumbled about its upright axis
    float flipTurnsPerSecond = 0.0f;
    Color tint = Color::White();

    float LifeFraction() const { return lifetime > 0.0f ? age / lifetime : 1.0f; }
};

// The particles of one emitter in world space. Deterministic for a given seed and sequence of
// updates; never allocates after construction.
class ParticleSimulation {
public:
    explicit ParticleSimulation(ParticleSettings settings = {});

    // Starts emitting from the beginning of a cycle; does nothing while already emitting.
    void Play();
    // Stops emitting; particles in flight live out their lives.
    void Stop();
    // Removes every particle; emission is untouched.
    void Clear();
    // Stop and Clear, and the random sequence starts again from the seed.
    void Reset();

    void Update(float deltaSeconds, glm::vec2 emitterPosition);

    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still in flight.
    bool IsAlive() const { return emitting_ || !particles_.empty(); }
    float CycleTime() const { return cycleTime_; }

    std::span<const Particle> Particles() const { return particles_; }
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    // Share of its width a tumbling particle shows (1 flat on, 0 edge on).
    static float WidthShareOf(const Particle& particle);

    const ParticleSettings& Settings() const { return settings_; }
    // For particles emitted from now on.
    void SetColorChoices(std::vector<Color> choices) { settings_.colorChoices = std::move(choices); }

private:
    void Emit(int count, glm::vec2 emitterPosition);
    void EmitBurstsBetween(float from, float to, bool includeFrom, glm::vec2 emitterPosition);
    float NextUnit();  // uniform in [0, 1)
    float Between(float low, float high) { return low + (high - low) * NextUnit(); }

    ParticleSettings settings_;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool cycleJustStarted_ = false;
    float cycleTime_ = 0.0f;
    float rateCarry_ = 0.0f;
    // What the quality level's share of particles left over from earlier emissions.
    float shareCarry_ = 0.0f;
    std::uint64_t randomState_ = 0;
};

}  // namespace engine
