/*
 * Checks that transforms combine with their parents' and that world setters convert back to local
 * values. Tests build small hierarchies, set values on one side and read them on the other,
 * against results worked out by hand.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace {

using engine::SceneObject;

// Compares with an absolute tolerance, because sines and cosines leave small rounding errors even
// at 90°.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

class TransformTest : public enginetest::EngineTest {};

TEST_F(TransformTest, WorldValuesComposeThroughTheParents) {
    SceneObject& grand = SceneObject::Create("grand");
    SceneObject& parent = SceneObject::Create("parent", &grand);
    SceneObject& child = SceneObject::Create("child", &parent);
    grand.GetTransform().SetLocalPosition({1, 0, 0});
    grand.GetTransform().SetLocalScale({2, 3, 1});
    parent.GetTransform().SetLocalPosition({0, 1, -1});
    // The turns about x and y do not tilt the child: its z stays at the parent's -1 below, so only
    // the z angle moves it.
    parent.GetTransform().SetLocalEulerAngles({10, 20, 90});
    child.GetTransform().SetLocalPosition({1, 0, 0});
    child.GetTransform().SetLocalRotationZ(45);
    child.GetTransform().SetLocalScale({0.5f, 1, 1});

    // The grandparent's scale applies to the parent's offset: (1 + 2·0, 0 + 3·1, 0 + 1·-1).
    ExpectNear(parent.GetTransform().Position(), {1, 3, -1});
    // The child's (1, 0) is turned 90° by the parent to (0, 1), then scaled by the grandparent.
    ExpectNear(child.GetTransform().Position(), {1, 6, -1});
    EXPECT_NEAR(child.GetTransform().RotationZ(), 135, 1e-4);
    ExpectNear(parent.GetTransform().EulerAngles(), {10, 20, 90});  // x and y read back as written
    // Scales multiply axis by axis without regard to rotation: 0.5·2, 1·3 and 1·1.
    ExpectNear(child.GetTransform().Scale(), {1, 3, 1});
    ExpectNear(child.GetTransform().InverseTransformPoint(child.GetTransform().Position()), {0, 0, 0});
}

TEST_F(TransformTest, WorldSettersLandWhereAsked) {
    SceneObject& parent = SceneObject::Create("parent");
    SceneObject& child = SceneObject::Create("child", &parent);
    parent.GetTransform().SetLocalPosition({5, 5, 0});
    parent.GetTransform().SetLocalRotationZ(30);
    parent.GetTransform().SetLocalScale({2, 2, 2});

    child.GetTransform().SetPosition({-3, 7, 1});
    ExpectNear(child.GetTransform().Position(), {-3, 7, 1});
    child.GetTransform().SetRotationZ(10);
    // World 10° less the parent's 30° leaves -20° locally.
    EXPECT_NEAR(child.GetTransform().LocalRotationZ(), -20, 1e-4);
    child.GetTransform().SetEulerAngles({0, 0, 0});
    EXPECT_NEAR(child.GetTransform().RotationZ(), 0, 1e-4);
    // Divided by the parent's 2 on each axis, this becomes (0.5, 2, 1) locally.
    child.GetTransform().SetScale({1, 4, 2});
    ExpectNear(child.GetTransform().LocalScale(), {0.5f, 2, 1});
    ExpectNear(child.GetTransform().Scale(), {1, 4, 2});
}

TEST_F(TransformTest, RotateAroundAPivotMovesAndTurns) {
    SceneObject& bottle = SceneObject::Create("bottle");
    bottle.GetTransform().SetPosition({2, 0, 0});
    // The offset from the pivot, (1, 0), turns to (0, 1), which puts the bottle at (1, 1). Its own
    // rotation grows by the same 90°.
    bottle.GetTransform().RotateAround({1, 0, 0}, 90);
    ExpectNear(bottle.GetTransform().Position(), {1, 1, 0});
    EXPECT_NEAR(bottle.GetTransform().RotationZ(), 90, 1e-4);
    bottle.GetTransform().RotateAround({1, 0, 0}, -90);
    ExpectNear(bottle.GetTransform().Position(), {2, 0, 0});
}

}  // namespace
