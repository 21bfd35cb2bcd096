/*
 * Checks UI tweens on real scene components: opacity, scale, anchored position and camera size.
 * Its test starts four tweens together, then feeds Update different scaled and unscaled seconds to
 * show that each tween follows its own clock.
 */
#include "platform/tween/UiTweens.h"

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace {

using engine::Tweens;

class UiTweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tweens go first, so that none still refers to a component when the runtime shuts down.
        Tweens::KillAll();
        engine::Runtime::Shutdown();
    }
    void TearDown() override {
        Tweens::KillAll();
        engine::Runtime::Shutdown();
    }
};

// A dialog opening on real time: fade in, scale up, and the shop sliding into place.
TEST_F(UiTweensTest, PagesFadeScaleAndSlideAndTheCameraZooms) {
    engine::SceneObject& page = engine::SceneObject::Create("page");
    auto& rect = page.AddComponent<engine::RectPlacement>();
    auto& group = page.AddComponent<engine::GroupOpacity>();
    auto& camera = engine::SceneObject::Create("camera").AddComponent<engine::Camera>();
    rect.SetAnchoredPosition({0.0f, 768.0f});
    page.GetTransform().SetLocalScale(glm::vec3(0.0f));
    group.SetOpacity(0.0f);
    camera.SetOrthographicSize(5.0f);

    Tweens::FadeTo(group, 1.0f, 0.5f).WithClock(engine::TweenClock::Unscaled);
    Tweens::ScaleTo(rect, 1.0f, 0.3f).WithClock(engine::TweenClock::Unscaled);
    Tweens::AnchoredMoveYTo(rect, 0.0f, 0.3f).WithClock(engine::TweenClock::Unscaled);
    Tweens::OrthoSizeTo(camera, 7.0f, 0.5f);
    // Scaled time gets 0 s, unscaled 0.5 s: just enough for the fade and more than the two 0.3 s
    // tweens need. The camera tween names no clock and waits for scaled time.
    Tweens::Update(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(group.Opacity(), 1.0f);
    EXPECT_EQ(page.GetTransform().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0.0f, 0.0f));
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 5.0f);  // scaled time stood still
    Tweens::Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), 7.0f);
    EXPECT_EQ(Tweens::KillTarget(&page), 0);  // all finished and discarded
}

}  // namespace
