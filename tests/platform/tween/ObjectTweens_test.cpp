/*
 * Runs the tween helpers on real scene objects. A tween made on an object works in world space,
 * one made on its transform works relative to the parent, and both belong to the same object when
 * tweens are killed by target.
 */
#include "platform/tween/ObjectTweens.h"

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tweens.h"

namespace {

using engine::SceneObject;
using engine::Tweens;

// Tweens and the runtime are global state, so both are cleared before and after each test; tweens
// go first, while the objects they move can still be there.
class ObjectTweensTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tweens::KillAll();
        engine::Runtime::Shutdown();
    }
    void TearDown() override {
        Tweens::KillAll();
        engine::Runtime::Shutdown();
    }
};

TEST_F(ObjectTweensTest, ObjectsTweenInTheWorldAndTransformsRelativeToTheirParent) {
    SceneObject& board = SceneObject::Create("board");
    board.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    SceneObject& bottle = SceneObject::Create("bottle", &board);

    Tweens::MoveTo(bottle, {12.0f, 2.0f, 0.0f}, 1.0f);
    Tweens::RotateTo(bottle, {0.0f, 0.0f, -45.0f}, 1.0f);
    Tweens::ScaleTo(bottle, 0.5f, 1.0f);
    Tweens::Update(1.0f, 1.0f);
    EXPECT_EQ(bottle.GetTransform().Position(), glm::vec3(12.0f, 2.0f, 0.0f));
    // The board stands at x = 10, so world x = 12 is 2 relative to it.
    EXPECT_EQ(bottle.GetTransform().LocalPosition(), glm::vec3(2.0f, 2.0f, 0.0f));
    EXPECT_FLOAT_EQ(bottle.GetTransform().EulerAngles().z, -45.0f);
    EXPECT_EQ(bottle.GetTransform().LocalScale(), glm::vec3(0.5f));

    Tweens::MoveTo(bottle.GetTransform(), {-1.0f, 0.0f, 0.0f}, 1.0f);
    Tweens::Update(1.0f, 1.0f);
    // Here the target is local: -1 under a parent at 10 gives world x = 9.
    EXPECT_EQ(bottle.GetTransform().Position(), glm::vec3(9.0f, 0.0f, 0.0f));
}

TEST_F(ObjectTweensTest, TweensAreKeyedByTheirObjectAndStopWhenItIsDestroyed) {
    SceneObject& bottle = SceneObject::Create("bottle");
    SceneObject& cap = SceneObject::Create("cap");
    engine::Tween world = Tweens::MoveTo(bottle, {1.0f, 0.0f, 0.0f}, 1.0f);
    engine::Tween local = Tweens::ScaleTo(bottle.GetTransform(), 2.0f, 1.0f);
    engine::Tween capMove = Tweens::MoveYTo(cap, 3.0f, 1.0f);
    // The scale tween was started on the transform yet counts under the object's address, hence 2;
    // the cap's tween is not included.
    EXPECT_EQ(Tweens::KillTarget(&bottle), 2);
    EXPECT_FALSE(world.IsActive());
    EXPECT_FALSE(local.IsActive());

    engine::Destroy(cap);
    // Runs a frame after Destroy so that the cap is gone by the time its tween is next updated.
    engine::Runtime::RunFrame(1.0 / 60);
    Tweens::Update(0.5f, 0.5f);  // would write through a dangling transform if it did not stop
    EXPECT_FALSE(capMove.IsActive());
}

}  // namespace
