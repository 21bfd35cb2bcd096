/*
 * Gives tween tests an animatable body, the binding that maps its fields to tween accessors, and a
 * fixture that feeds time by hand. Tweens reach a body through lambdas that hold references, so
 * the body must outlive each update in which its tween runs.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <gtest/gtest.h>

#include "platform/tween/Tweens.h"

// A stand-in for a scene object: the values tweens animate, and how often each was written.
struct Body {
    glm::vec3 position{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec2 anchored{0.0f};
    float opacity = 1.0f;
    int writes = 0;
};

// Must be declared before the first tween call on a Body, since a specialization may not follow
// its implicit instantiation. Target passes the bare address, which is why tests can stop a body's
// tweens with KillTarget(&body).
template <>
struct engine::TweenBinding<Body> {
    static TweenTarget Target(Body& body) { return TweenTarget::Untracked(&body); }
    static Vec3Access Position(Body& body) { return Channel(body, body.position); }
    static Vec3Access Rotation(Body& body) { return Channel(body, body.rotation); }
    static Vec3Access Scale(Body& body) { return Channel(body, body.scale); }
    static FloatAccess Opacity(Body& body) {
        return {[&body] { return body.opacity; },
                [&body](float value) {
                    body.opacity = value;
                    ++body.writes;
                }};
    }
    static Vec2Access AnchoredPosition(Body& body) {
        return {[&body] { return body.anchored; },
                [&body](const glm::vec2& value) {
                    body.anchored = value;
                    ++body.writes;
                }};
    }

private:
    static Vec3Access Channel(Body& body, glm::vec3& field) {
        return {[&field] { return field; },
                [&body, &field](const glm::vec3& value) {
                    field = value;
                    ++body.writes;
                }};
    }
};

// Every test starts and ends with no tweens running.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Tweens::KillAll(); }
    // Drops what a test left behind, such as a finished reusable sequence, before a later Update
    // could call lambdas that refer to the test's locals.
    void TearDown() override { engine::Tweens::KillAll(); }

    // Frames of equal length on both clocks.
    static void Run(float seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::Tweens::Update(seconds / static_cast<float>(frames),
                                   seconds / static_cast<float>(frames));
        }
    }

    static engine::FloatAccess FloatOf(float& value) {
        return {[&value] { return value; }, [&value](float v) { value = v; }};
    }
};
