/*
 * Steps particle effects by chosen amounts of time and checks how many particles exist, how they
 * move and look, and how settings are read from JSON. Play starts a cycle and Update emits what
 * has become due, ages and moves the living particles, and drops the expired ones. An effect is
 * alive while it is still emitting or has particles left. The quality level is shared by all
 * effects through static calls and scales the emitted number, so tests that change it set the
 * highest level again at the end.
 */
#include "platform/render/ParticleSimulation.h"
#include "platform/render/RenderQuality.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Equal lower and upper lifetimes take the chance out of when particles die, so the counts in the
// tests are exact. The cap of 200 lies above the counts expected from these bursts.
ParticleSettings BurstOnly(int count, float lifetime) {
    ParticleSettings settings;
    settings.duration = 1.0f;
    settings.rate = 0.0f;
    settings.bursts = {{0.0f, count}};
    settings.lifetimeMin = settings.lifetimeMax = lifetime;
    settings.maxParticles = 200;
    return settings;
}

TEST(ParticleSimulationTest, BurstEmitsOnceAndParticlesDieAtTheirLifetime) {
    ParticleSimulation effect(BurstOnly(30, 0.5f));
    EXPECT_FALSE(effect.IsAlive());
    effect.Play();
    // The first update emits the burst without ageing it, so the later steps of 0.3 and 0.21 s
    // bring the particles to 0.51 s.
    effect.Update(0.1f, {0.0f, 0.0f});
    EXPECT_EQ(effect.Particles().size(), 30u);
    effect.Update(0.3f, {0.0f, 0.0f});
    EXPECT_EQ(effect.Particles().size(), 30u) << "the burst must not repeat within the cycle";
    effect.Update(0.21f, {0.0f, 0.0f});
    EXPECT_EQ(effect.Particles().size(), 0u) << "aged 0.51 s since the frame they appeared in";
    EXPECT_TRUE(effect.IsAlive()) << "still emitting until the cycle ends";
    // The clock reaches 1.11 s, past the 1 s cycle, and with no particles left the effect is over.
    effect.Update(0.5f, {0.0f, 0.0f});
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_FALSE(effect.IsAlive());
}

// Lower quality levels emit their share of every burst, the fractions carried over.
TEST(ParticleSimulationTest, QualityLevelsEmitTheirShareOfTheParticles) {
    // A quarter of 30 is 7.5, of which 7 whole particles appear at once; half gives 15 and the
    // full share 30.
    const std::pair<int, std::size_t> cases[] = {{0, 7u}, {1, 15u}, {2, 30u}};  // Low, Medium, High
    for (const auto& [level, expected] : cases) {
        RenderQuality::SetIndex(level);
        ParticleSimulation effect(BurstOnly(30, 5.0f));
        effect.Play();
        effect.Update(0.1f, {0.0f, 0.0f});
        EXPECT_EQ(effect.Particles().size(), expected) << RenderQuality::Current().name;
    }
    RenderQuality::SetIndex(0);
    ParticleSettings twoBursts = BurstOnly(30, 5.0f);
    twoBursts.bursts.push_back({0.5f, 30});
    ParticleSimulation twice(twoBursts);
    twice.Play();
    twice.Update(0.1f, {0.0f, 0.0f});
    // The clock passes the second burst at 0.5 s. The half particle kept from the first one makes
    // this 7.5 into 8, and 7 + 8 = 15.
    twice.Update(0.5f, {0.0f, 0.0f});
    EXPECT_EQ(twice.Particles().size(), 15u) << "7.5 and 7.5 particles make 15";
    // The level would otherwise stay low for the tests that run after this one and shrink their
    // bursts.
    RenderQuality::SetIndex(static_cast<int>(RenderQuality::Levels().size()) - 1);
}

TEST(RenderQualityTest, StepsAreClampedAndEachChangeIsARevision) {
    const int highest = static_cast<int>(RenderQuality::Levels().size()) - 1;
    RenderQuality::SetIndex(highest);
    EXPECT_EQ(RenderQuality::Current().name, "High");
    const auto revision = RenderQuality::Revision();
    // One step too high is clamped to the level already set, so it is no change and the revision
    // stays. The -3 below is clamped to 0, which is a change.
    RenderQuality::SetIndex(highest + 1);
    EXPECT_EQ(RenderQuality::Index(), highest);
    EXPECT_EQ(RenderQuality::Revision(), revision);
    RenderQuality::SetIndex(-3);
    EXPECT_EQ(RenderQuality::Index(), 0);
    EXPECT_EQ(RenderQuality::Current().spriteSampling, TextureSampling::Nearest);
    EXPECT_NE(RenderQuality::Revision(), revision);
    RenderQuality::SetIndex(highest);
}

// A cycle lasts 1 s and emits 5 particles at its start and 7 at 0.5 s. The 10 s lifetime means
// none die here, so the count is the sum of all bursts so far.
TEST(ParticleSimulationTest, BurstsAtLaterTimesAndLoopingCycles) {
    ParticleSettings settings = BurstOnly(5, 10.0f);
    settings.bursts.push_back({0.5f, 7});
    settings.looping = true;
    ParticleSimulation effect(settings);
    effect.Play();
    effect.Update(0.4f, {});
    EXPECT_EQ(effect.Particles().size(), 5u);
    effect.Update(0.2f, {});
    EXPECT_EQ(effect.Particles().size(), 12u);
    // One long frame runs the rest of this cycle and most of the next one.
    effect.Update(1.3f, {});
    // From 0.6 to 1.9 s the second cycle starts and passes its later burst: 12 + 5 + 7 = 24. The
    // next step reaches 2.1 s and adds 5.
    EXPECT_EQ(effect.Particles().size(), 24u);
    effect.Update(0.2f, {});
    EXPECT_EQ(effect.Particles().size(), 29u) << "a third cycle began with its burst";
    EXPECT_TRUE(effect.IsEmitting());
}

TEST(ParticleSimulationTest, RateEmitsEvenlyAndRespectsTheCap) {
    ParticleSettings settings;
    settings.duration = 2.0f;
    settings.rate = 50.0f;
    settings.lifetimeMin = settings.lifetimeMax = 100.0f;
    settings.maxParticles = 60;
    ParticleSimulation effect(settings);
    effect.Play();
    for (int frame = 0; frame < 30; ++frame) {
        effect.Update(1.0f / 60.0f, {});
    }
    // Half a second at 50 per second gives 25. A frame is due less than one particle (50 / 60), so
    // the fractions must be carried from frame to frame.
    EXPECT_EQ(effect.Particles().size(), 25u);
    effect.Update(1.5f, {});
    // The full 2 s would give 100 particles, but the cap holds the number at 60.
    EXPECT_EQ(effect.Particles().size(), 60u);
}

TEST(ParticleSimulationTest, StopLetsParticlesLiveOutAndClearRemovesThem) {
    ParticleSimulation effect(BurstOnly(10, 1.0f));
    effect.Play();
    effect.Update(0.1f, {});
    effect.Stop();
    // Emission has ended, so it is the remaining particles that keep the effect alive, until Clear
    // takes them away.
    EXPECT_TRUE(effect.IsAlive());
    effect.Update(0.1f, {});
    EXPECT_EQ(effect.Particles().size(), 10u);
    effect.Clear();
    EXPECT_FALSE(effect.IsAlive());
    // Played again after stopping, the cycle starts over with its burst.
    effect.Play();
    effect.Update(0.0f, {});
    EXPECT_EQ(effect.Particles().size(), 10u);
}

TEST(ParticleSimulationTest, MotionGravityAndOverLifeValues) {
    ParticleSettings settings = BurstOnly(1, 2.0f);
    settings.speedMin = settings.speedMax = 2.0f;
    settings.directionDegrees = 0.0f;
    settings.spreadDegrees = 0.0f;
    settings.gravity = {0.0f, -1.0f};
    settings.startSize = 0.2f;
    settings.endSize = 0.0f;
    settings.startColor = {1.0f, 0.0f, 0.0f, 1.0f};
    settings.endColor = {1.0f, 0.0f, 0.0f, 0.0f};
    ParticleSimulation effect(settings);
    effect.Play();
    // Emits the particle at (3, 1) without ageing it. The 100 steps below then make exactly 1 s of
    // a 2 s life.
    effect.Update(0.0f, {3.0f, 1.0f});
    for (int step = 0; step < 100; ++step) {
        effect.Update(0.01f, {3.0f, 1.0f});
    }
    ASSERT_EQ(effect.Particles().size(), 1u);
    const Particle& particle = effect.Particles()[0];
    EXPECT_NEAR(particle.position.x, 3.0f + 2.0f, 1e-3f);
    // Falling for 1 s at 1 unit per second squared covers 0.5 units; the wider tolerance leaves
    // room for the error of moving in steps.
    EXPECT_NEAR(particle.position.y, 1.0f - 0.5f, 0.02f);
    // At half its life the size is halfway from 0.2 to 0 and the alpha halfway from 1 to 0.
    EXPECT_NEAR(effect.SizeOf(particle), 0.1f, 1e-4f);
    EXPECT_NEAR(effect.ColorOf(particle).a, 0.5f, 1e-4f);
}

// Speed and radius have a range so that the random numbers show in the positions. The first two
// effects share the default seed, and the third differs in the seed alone.
TEST(ParticleSimulationTest, SameSeedGivesTheSameParticles) {
    ParticleSettings settings = BurstOnly(20, 1.0f);
    settings.speedMin = 0.5f;
    settings.speedMax = 3.0f;
    settings.radius = 0.3f;
    ParticleSimulation first(settings);
    ParticleSimulation second(settings);
    settings.seed = 99;
    ParticleSimulation other(settings);
    for (ParticleSimulation* effect : {&first, &second, &other}) {
        effect->Play();
        effect->Update(0.25f, {});
    }
    ASSERT_EQ(first.Particles().size(), second.Particles().size());
    bool differs = false;
    for (std::size_t i = 0; i < first.Particles().size(); ++i) {
        EXPECT_EQ(first.Particles()[i].position, second.Particles()[i].position);
        // One particle that differs is enough, as single positions could agree by chance.
        differs |= first.Particles()[i].position != other.Particles()[i].position;
    }
    EXPECT_TRUE(differs);
}

// Confetti: each piece takes one of the colours, turns at its own speed and tumbles, so its
// width comes and goes.
TEST(ParticleSimulationTest, ParticlesPickATintSpinAndTumble) {
    auto json = nlohmann::ordered_json::parse(R"({
        "rate": 0, "bursts": [{"time": 0, "count": 60}], "maxParticles": 60, "lifetimeMin": 5,
        "startColor": [1, 1, 1, 0.8], "colorChoices": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1]],
        "startRotationMin": 0, "startRotationMax": 360, "spinMin": 90, "spinMax": 360,
        "flipMin": 0.5, "flipMax": 2, "seed": 5 })");
    const ParticleSettings settings = json.get<ParticleSettings>();
    ASSERT_EQ(settings.colorChoices.size(), 3u);
    ParticleSimulation effect(settings);
    effect.Play();
    // Emits at time 0 without ageing, so the rotations and widths noted below are the starting
    // ones.
    effect.Update(0.0f, {});
    ASSERT_EQ(effect.Particles().size(), 60u);
    std::vector<float> rotations;
    std::vector<float> widths;
    std::vector<int> picked(3, 0);
    for (const Particle& particle : effect.Particles()) {
        const Color color = effect.ColorOf(particle);
        // Each choice has one full channel and two empty ones, so the strong channel tells which
        // was picked. The product with the start colour keeps that channel and brings in the alpha
        // of 0.8.
        const int choice = color.r > 0.5f ? 0 : color.g > 0.5f ? 1 : 2;
        ++picked[static_cast<std::size_t>(choice)];
        EXPECT_EQ(color, settings.colorChoices[static_cast<std::size_t>(choice)] * settings.startColor);
        rotations.push_back(particle.rotationDegrees);
        widths.push_back(ParticleSimulation::WidthShareOf(particle));
    }
    for (int count : picked) {
        // An even spread would be 20 of each; the low limit allows for chance.
        EXPECT_GT(count, 5) << "every colour is used";
    }
    effect.Update(0.25f, {});
    int widthsChanged = 0;
    // The index still means the same particle, since none die or are added in this quarter of a
    // second.
    for (std::size_t i = 0; i < effect.Particles().size(); ++i) {
        const Particle& particle = effect.Particles()[i];
        // The rotation has to keep growing past 360, as wrapping it would make this difference
        // negative. A quarter second at 90 to 360 degrees per second gives 22.5 to 90 degrees.
        const float turned = particle.rotationDegrees - rotations[i];
        EXPECT_GE(turned, 90.0f * 0.25f - 1e-3f);
        EXPECT_LE(turned, 360.0f * 0.25f + 1e-3f);
        widthsChanged += std::abs(ParticleSimulation::WidthShareOf(particle) - widths[i]) > 0.05f ? 1 : 0;
    }
    // Pieces whose width hardly changes are allowed for, so more than 40 of the 60 will do.
    EXPECT_GT(widthsChanged, 40);

    // Without those settings particles neither turn nor take a tint.
    ParticleSimulation plain(BurstOnly(5, 1.0f));
    plain.Play();
    plain.Update(0.5f, {});
    for (const Particle& particle : plain.Particles()) {
        EXPECT_EQ(particle.rotationDegrees, 0.0f);
        EXPECT_EQ(ParticleSimulation::WidthShareOf(particle), 1.0f);
        EXPECT_EQ(plain.ColorOf(particle), Color::White());
    }
}

TEST(ParticleSimulationTest, ReadsSettingsFromJson) {
    auto json = nlohmann::ordered_json::parse(R"({
        "duration": 3, "rate": 0, "bursts": [{"time": 0.2, "count": 40}],
        "lifetimeMin": 0.5, "lifetimeMax": 1.5, "gravity": [0, -4],
        "startColor": [1, 0.5, 0, 1], "seed": 7 })");
    ParticleSettings settings = json.get<ParticleSettings>();
    EXPECT_FLOAT_EQ(settings.duration, 3.0f);
    ASSERT_EQ(settings.bursts.size(), 1u);
    EXPECT_EQ(settings.bursts[0].count, 40);
    EXPECT_FLOAT_EQ(settings.gravity.y, -4.0f);
    // The JSON names no end colour, and the reader fills it from the start colour so that such
    // particles do not change colour as they age.
    EXPECT_EQ(settings.endColor, settings.startColor) << "no end colour keeps the start colour";
    EXPECT_EQ(settings.seed, 7u);
}

}  // namespace
}  // namespace engine
