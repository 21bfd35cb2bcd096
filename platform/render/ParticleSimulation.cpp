/*
 * Ages, moves and emits particles in world space, drawing random numbers from its own seeded
 * sequence. Update first handles the live particles, then walks the emission cycle over the same
 * time, sending bursts and the steady rate through Emit. Stop ends emission but lets live
 * particles run out, while Reset also removes them and rewinds the sequence. Fractions of a
 * particle are carried over, so slow rates still emit.
 */
#include "platform/render/ParticleSimulation.h"

#include "platform/render/RenderQuality.h"

#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// An upper bound that is left out takes the lower bound just read, so "speedMin" 2 alone means a
// constant speed of 2. The end size and colour follow the start values in the same way, which is
// why the start must be read first.
void from_json(const nlohmann::ordered_json& json, ParticleSettings& settings) {
    ParticleSettings defaults;
    settings.duration = json.value("duration", defaults.duration);
    settings.looping = json.value("looping", defaults.looping);
    settings.rate = json.value("rate", defaults.rate);
    settings.bursts.clear();
    if (auto bursts = json.find("bursts"); bursts != json.end()) {
        for (const auto& burst : *bursts) {
            settings.bursts.push_back({burst.value("time", 0.0f), burst.value("count", 0)});
        }
    }
    settings.maxParticles = json.value("maxParticles", defaults.maxParticles);
    settings.lifetimeMin = json.value("lifetimeMin", defaults.lifetimeMin);
    settings.lifetimeMax = json.value("lifetimeMax", settings.lifetimeMin);
    settings.speedMin = json.value("speedMin", defaults.speedMin);
    settings.speedMax = json.value("speedMax", settings.speedMin);
    settings.directionDegrees = json.value("directionDegrees", defaults.directionDegrees);
    settings.spreadDegrees = json.value("spreadDegrees", defaults.spreadDegrees);
    settings.radius = json.value("radius", defaults.radius);
    if (auto gravity = json.find("gravity"); gravity != json.end()) {
        settings.gravity = {gravity->at(0).get<float>(), gravity->at(1).get<float>()};
    }
    settings.startSize = json.value("startSize", defaults.startSize);
    settings.endSize = json.value("endSize", settings.startSize);
    if (auto color = json.find("startColor"); color != json.end()) {
        settings.startColor = color->get<Color>();
    }
    settings.endColor = settings.startColor;
    if (auto color = json.find("endColor"); color != json.end()) {
        settings.endColor = color->get<Color>();
    }
    settings.colorChoices.clear();
    if (auto choices = json.find("colorChoices"); choices != json.end()) {
        for (const auto& choice : *choices) {
            settings.colorChoices.push_back(choice.get<Color>());
        }
    }
    settings.startRotationMin = json.value("startRotationMin", defaults.startRotationMin);
    settings.startRotationMax = json.value("startRotationMax", settings.startRotationMin);
    settings.spinMin = json.value("spinMin", defaults.spinMin);
    settings.spinMax = json.value("spinMax", settings.spinMin);
    settings.flipMin = json.value("flipMin", defaults.flipMin);
    settings.flipMax = json.value("flipMax", settings.flipMin);
    settings.seed = json.value("seed", defaults.seed);
}

ParticleSimulation::ParticleSimulation(ParticleSettings settings) : settings_(std::move(settings)) {
    // A negative limit becomes 0; cast to an unsigned size it would turn into a huge reservation.
    settings_.maxParticles = std::max(settings_.maxParticles, 0);
    // Emit stops at this limit, so adding particles within the reserved space does not reallocate.
    particles_.reserve(static_cast<std::size_t>(settings_.maxParticles));
    Reset();
}

// Calling this while emitting changes nothing, so the cycle does not restart and its bursts do not
// fire again.
void ParticleSimulation::Play() {
    if (emitting_) {
        return;
    }
    emitting_ = true;
    cycleJustStarted_ = true;
    cycleTime_ = 0.0f;
    rateCarry_ = 0.0f;
}

void ParticleSimulation::Stop() {
    emitting_ = false;
}

void ParticleSimulation::Clear() {
    particles_.clear();
}

void ParticleSimulation::Reset() {
    Stop();
    Clear();
    randomState_ = settings_.seed;
}

void ParticleSimulation::Update(float deltaSeconds, glm::vec2 emitterPosition) {
    deltaSeconds = std::max(deltaSeconds, 0.0f);
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& particle = particles_[i];
        particle.age += deltaSeconds;
        if (particle.age >= particle.lifetime) {
            // The last particle fills the gap, which is quick but changes the order. `i` stays put
            // because the particle moved here has not been updated yet.
            particle = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Velocity changes before position, so gravity acts within the same step: from rest, with
        // gravity -10 and a step of 0.1, the speed becomes -1 and the particle moves -0.1.
        particle.velocity += settings_.gravity * deltaSeconds;
        particle.position += particle.velocity * deltaSeconds;
        particle.rotationDegrees += particle.spinDegreesPerSecond * deltaSeconds;
        particle.flipTurns += particle.flipTurnsPerSecond * deltaSeconds;
        ++i;
    }
    // Emission comes after the movement above, so new particles keep age 0 and their starting
    // place until the next Update.
    if (!emitting_) {
        return;
    }

    float remaining = deltaSeconds;
    // The lower bound makes each pass of a looping effect use up time; with a duration of 0,
    // `remaining` would never shrink and the loop would not end.
    float duration = std::max(settings_.duration, 1e-3f);
    // A long frame can cross the end of a cycle (and, looping, start further ones).
    while (emitting_) {
        // With a duration of 1, `cycleTime_` at 0.9 and a step of 0.3, a looping effect covers 0.9
        // to 1.0, then 0 to 0.2 of the next cycle.
        float from = cycleTime_;
        float to = std::min(from + remaining, duration);
        bool reachesEnd = from + remaining >= duration;
        EmitBurstsBetween(from, to, cycleJustStarted_, emitterPosition);
        cycleJustStarted_ = false;
        // A rate of 10 over 0.25 seconds gives 2.5: 2 are emitted now and 0.5 is carried, so the
        // next such step emits 3.
        rateCarry_ += settings_.rate * (to - from);
        int fromRate = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(fromRate);
        Emit(fromRate, emitterPosition);
        remaining -= to - from;
        cycleTime_ = to;
        if (!reachesEnd) {
            break;
        }
        if (!settings_.looping) {
            emitting_ = false;
            break;
        }
        cycleTime_ = 0.0f;
        // Set before the exit below, so a step that ends exactly with the cycle leaves bursts at
        // time 0 to the next Update.
        cycleJustStarted_ = true;
        if (remaining <= 0.0f) {
            break;
        }
    }
}

void ParticleSimulation::EmitBurstsBetween(float from, float to, bool includeFrom,
                                           glm::vec2 emitterPosition) {
    for (const ParticleSettings::Burst& burst : settings_.bursts) {
        // The start belongs to the stretch only when a cycle begins; otherwise a burst on the
        // border of two steps would fire twice. With steps 0 to 0.5 and 0.5 to 1, a burst at 0.5
        // fires in the first.
        bool after = includeFrom ? burst.time >= from : burst.time > from;
        if (after && burst.time <= to) {
            Emit(burst.count, emitterPosition);
        }
    }
}

void ParticleSimulation::Emit(int count, glm::vec2 emitterPosition) {
    // Lower quality levels emit a share of the particles; the fractions add up across emissions.
    const float share = RenderQuality::Current().particleShare;
    // At a share of 0.5, two bursts of 3 give 1.5 and then 2.0 with the carry, so 1 and then 2
    // particles.
    if (share < 1.0f) {
        shareCarry_ += static_cast<float>(count) * share;
        count = static_cast<int>(shareCarry_);
        shareCarry_ -= static_cast<float>(count);
    }
    // Particles beyond the limit are dropped, not postponed, and use up no random numbers.
    for (int n = 0; n < count && particles_.size() < static_cast<std::size_t>(settings_.maxParticles); ++n) {
        Particle particle;
        // The random unit is shifted to run from -0.5 to 0.5, so direction 90 with spread 40 gives
        // angles from 70 to 110.
        float angle =
            glm::radians(settings_.directionDegrees + (NextUnit() - 0.5f) * settings_.spreadDegrees);
        glm::vec2 direction{std::cos(angle), std::sin(angle)};
        float startAngle = glm::radians(360.0f * NextUnit());
        // The square root spreads starts evenly over the disc: the inner half of the radius holds
        // a quarter of the area, and a unit of 0.25 gives just half the radius.
        float startDistance = settings_.radius * std::sqrt(NextUnit());
        particle.position =
            emitterPosition + startDistance * glm::vec2(std::cos(startAngle), std::sin(startAngle));
        particle.velocity = direction * Between(settings_.speedMin, settings_.speedMax);
        particle.lifetime = Between(settings_.lifetimeMin, settings_.lifetimeMax);
        // Only what an effect uses draws numbers, so effects without it keep their sequences.
        if (settings_.startRotationMin != settings_.startRotationMax) {
            particle.rotationDegrees = Between(settings_.startRotationMin, settings_.startRotationMax);
        } else {
            particle.rotationDegrees = settings_.startRotationMin;
        }
        if (settings_.spinMin != settings_.spinMax) {
            particle.spinDegreesPerSecond = Between(settings_.spinMin, settings_.spinMax);
        } else {
            particle.spinDegreesPerSecond = settings_.spinMin;
        }
        if (settings_.flipMin != settings_.flipMax) {
            particle.flipTurnsPerSecond = Between(settings_.flipMin, settings_.flipMax);
            // A random starting phase keeps tumbling particles from turning edge-on together.
            particle.flipTurns = NextUnit();
        } else {
            particle.flipTurnsPerSecond = settings_.flipMin;
        }
        if (!settings_.colorChoices.empty()) {
            const auto choices = settings_.colorChoices.size();
            // The product can round up to the number of choices, as just under 1 times 3 can
            // become 3, so the index is capped at the last one.
            const auto pick =
                std::min(static_cast<std::size_t>(NextUnit() * static_cast<float>(choices)), choices - 1);
            particle.tint = settings_.colorChoices[pick];
        }
        particles_.push_back(particle);
    }
}

float ParticleSimulation::SizeOf(const Particle& particle) const {
    return settings_.startSize + (settings_.endSize - settings_.startSize) * particle.LifeFraction();
}

Color ParticleSimulation::ColorOf(const Particle& particle) const {
    return Lerp(settings_.startColor, settings_.endColor, particle.LifeFraction()) * particle.tint;
}

float ParticleSimulation::WidthShareOf(const Particle& particle) {
    // The back counts like the front: over one full turn the share goes 1, 0, 1, 0, 1.
    return std::abs(std::cos(glm::two_pi<float>() * particle.flipTurns));
}

// Each call advances the shared state, so adding or reordering calls in Emit changes the particles
// that follow for the same seed.
float ParticleSimulation::NextUnit() {
    // SplitMix64: the same numbers on every platform and compiler, unlike std distributions.
    std::uint64_t z = (randomState_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // Uses the top 24 bits, which a float holds exactly, so the result can be 0 but never rounds
    // up to 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

}  // namespace engine
