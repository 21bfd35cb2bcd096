/*
 * Checks what a scene render hands to its draw target: which sprites, in what order, and with
 * which corners in window pixels. Tests build a small world of named sprites in front of a camera,
 * render it, and read back the calls kept by the recording target. The last test uses a counting
 * target instead, to compare the work of two cameras. The world is global, so the fixture has to
 * empty it before and after each test.
 */
#include "platform/render/SceneRenderer.h"
#include "RenderFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/NullDrawTarget.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using rendertest::RecordingTarget;
using rendertest::SolidSprite;
using testing::ElementsAre;

class SceneRendererTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        // The base empties the world, so it must run before the camera is made; afterwards it
        // would take the camera away again.
        RenderTest::SetUp();
        // The list runs from back to front: a layer named earlier is drawn before a later one.
        SortingLayers::Define({"Background", "Default", "Bottle", "Effect"});
        SceneObject& cameraObject = SceneObject::Create("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject.AddComponent<Camera>();
        // The size is half the height in view: 2 units over 200 pixels. World (0, 0) lands at
        // window (100, 100), and world y up is window y down.
        camera->SetOrthographicSize(1.0f);  // 100 pixels per unit on a 200 x 200 target
    }
    void TearDown() override {
        RenderTest::TearDown();
        // The layer names are emptied as well, so the next test in this program does not inherit
        // them.
        SortingLayers::Define({});
    }

    // Makes a white sprite of 50 x 50 pixels, half a unit a side, centred on x and y 0. The image
    // takes the object's name, which is how ImageOrder() can tell the sprites apart. `layer`
    // should be one of the names defined in SetUp.
    SpriteRenderer& AddSprite(const char* name, const char* layer, int order, float z = 0.0f,
                              SceneObject* parent = nullptr) {
        SceneObject& object = SceneObject::Create(name, parent);
        object.GetTransform().SetPosition({0.0f, 0.0f, z});
        auto& renderer = object.AddComponent<SpriteRenderer>(SolidSprite(50, 50, {255, 255, 255, 255}, name));
        renderer.SetSortingLayer(layer);
        renderer.SetSortingOrder(order);
        return renderer;
    }

    Camera* camera = nullptr;
    // Drops its recorded calls when cleared, so a camera that clears its background starts the
    // list anew with each render.
    RecordingTarget target{{200, 200}};
    SceneRenderer renderer;
};

TEST_F(SceneRendererTest, DrawsBackToFrontByLayerThenOrderThenDistance) {
    struct Case {
        const char* what;
        const char* layerA;
        int orderA;
        float zA;
        const char* layerB;
        int orderB;
        float zB;
        bool aFirst;
    };
    // The camera stands at z -10 and looks towards positive z: a sprite at z 1 is 11 away and
    // drawn before one at 0, while one at z -1 is only 9 away and drawn after it.
    const Case cases[] = {
        {"earlier layer first", "Background", 5, 0, "Bottle", 0, 0, true},
        {"later layer last", "Effect", -3, 0, "Default", 9, 0, false},
        {"lower order first", "Bottle", 1, 0, "Bottle", 2, 0, true},
        {"higher order last", "Bottle", 3, 0, "Bottle", 2, 0, false},
        {"farther first at equal order", "Bottle", 0, 1, "Bottle", 0, 0, true},
        {"nearer last at equal order", "Bottle", 0, -1, "Bottle", 0, 0, false},
        {"creation order breaks ties", "Default", 0, 0, "Default", 0, 0, true},
    };
    for (const Case& c : cases) {
        Runtime::Shutdown();
        // Starts each case from an empty world with a new camera, so only its own two sprites are
        // drawn. A is created first each time, which is what the tie in the last case rests on.
        SetUp();
        AddSprite("A", c.layerA, c.orderA, c.zA);
        AddSprite("B", c.layerB, c.orderB, c.zB);
        renderer.Render(target);
        EXPECT_THAT(target.ImageOrder(), c.aFirst ? ElementsAre("A", "B") : ElementsAre("B", "A")) << c.what;
    }
}

TEST_F(SceneRendererTest, SkipsDisabledRenderersAndInactiveObjects) {
    SpriteRenderer& hidden = AddSprite("Hidden", "Default", 0);
    SpriteRenderer& shown = AddSprite("Shown", "Default", 1);
    SceneObject& parent = SceneObject::Create("Parent");
    // The child stays enabled and active itself; only its parent's state can hide it.
    AddSprite("Child", "Default", 2, 0.0f, &parent);
    hidden.SetEnabled(false);
    parent.SetActive(false);
    renderer.Render(target);
    EXPECT_THAT(target.ImageOrder(), ElementsAre("Shown"));
    // Now Shown goes through its object rather than its renderer, and Child returns with its
    // parent although nothing was set on the child. Hidden is still disabled.
    shown.Object().SetActive(false);
    parent.SetActive(true);
    renderer.Render(target);
    EXPECT_THAT(target.ImageOrder(), ElementsAre("Child"));
}

TEST_F(SceneRendererTest, SpritesArePlacedByPivotScaleAndRotation) {
    SpriteRenderer& sprite = AddSprite("A", "Default", 0);
    sprite.GetTransform().SetPosition({0.5f, 0.0f, 0.0f});
    sprite.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    renderer.Render(target);
    ASSERT_EQ(target.calls.size(), 1u);
    // 50 px at 100 px/unit, scaled 2 on x: 1 x 0.5 units around (0.5, 0) -> window x 100..200.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // Takes the extremes over all corners, so the check does not depend on how the quad is split
    // into triangles.
    for (const DrawVertex& corner : target.calls[0].corners) {
        minX = std::min(minX, corner.position.x);
        maxX = std::max(maxX, corner.position.x);
        minY = std::min(minY, corner.position.y);
        maxY = std::max(maxY, corner.position.y);
    }
    EXPECT_NEAR(minX, 100.0f, 1e-3f);
    EXPECT_NEAR(maxX, 200.0f, 1e-3f);
    // Height is not scaled: 0.5 units around y 0 is 50 pixels around window y 100, so 75 to 125.
    EXPECT_NEAR(minY, 75.0f, 1e-3f);
    EXPECT_NEAR(maxY, 125.0f, 1e-3f);
    WorldBounds bounds = sprite.Bounds();
    EXPECT_NEAR(bounds.Size().x, 1.0f, 1e-5f);
    EXPECT_NEAR(bounds.Size().y, 0.5f, 1e-5f);

    // A quarter turn swaps the sides of the box. No render comes between, so Bounds() has to
    // follow the transform by itself.
    sprite.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    bounds = sprite.Bounds();
    EXPECT_NEAR(bounds.Size().x, 0.5f, 1e-5f);
    EXPECT_NEAR(bounds.Size().y, 1.0f, 1e-5f);
}

TEST_F(SceneRendererTest, MaskedRenderersShowOnlyInsideTheirMasks) {
    // A wave group: the wave (1 unit wide) and its mask (0.4 x 0.4 units) side by side.
    SceneObject& group = SceneObject::Create("WaveGroup");
    SpriteRenderer& wave = AddSprite("Wave", "Default", 0, 0.0f, &group);
    // Uncut, the wave would cover window 50 to 150 on both axes, so the limits checked below hold
    // only if its triangles are cut to the mask.
    wave.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    wave.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    SceneObject& maskObject = SceneObject::Create("WaveMask", &group);
    maskObject.GetTransform().SetLocalPosition({0.3f, 0.0f, 0.0f});
    auto& mask = maskObject.AddComponent<SpriteMask>(SolidSprite(40, 40, {255, 255, 255, 255}, "mask"));
    // Outside the group: the same kind of sprite, masked but with no mask over it.
    SpriteRenderer& stray = AddSprite("Stray", "Default", 1);
    // The stray covers world x -0.25 to 0.25 and so reaches the place of the mask at 0.1 to 0.5.
    // It is still expected to be missing: a mask under another parent does not reveal it.
    stray.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    AddSprite("Plain", "Default", 2);

    renderer.Render(target);
    // Stops the test on a mismatch, because the loop below takes the first call to be the wave.
    ASSERT_THAT(target.ImageOrder(), ElementsAre("Wave", "Plain"));
    // The mask spans world x 0.1..0.5, y -0.2..0.2: window x 110..150, y 80..120.
    for (const DrawVertex& corner : target.calls[0].corners) {
        EXPECT_GE(corner.position.x, 110.0f - 1e-3f);
        EXPECT_LE(corner.position.x, 150.0f + 1e-3f);
        EXPECT_GE(corner.position.y, 80.0f - 1e-3f);
        EXPECT_LE(corner.position.y, 120.0f + 1e-3f);
    }

    // Squashing the mask to nothing on y (the bubbles of an empty bottle) hides the wave.
    maskObject.GetTransform().SetLocalScale({1.0f, 0.0f, 1.0f});
    renderer.Render(target);
    EXPECT_THAT(target.ImageOrder(), ElementsAre("Plain"));
    // Without its mask the wave is not drawn at all.
    maskObject.GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // With the scale put back first, only the disabled mask can be what hides the wave.
    mask.SetEnabled(false);
    renderer.Render(target);
    EXPECT_THAT(target.ImageOrder(), ElementsAre("Plain"));
}

TEST_F(SceneRendererTest, CamerasDrawInDepthOrderAndTellTheScreenSize) {
    SceneObject& overlayObject = SceneObject::Create("Overlay");
    overlayObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& overlay = overlayObject.AddComponent<Camera>();
    overlay.SetDepth(5);
    // The overlay has the greater depth and draws second; clearing here would wipe what the first
    // camera drew and make the clears 2.
    overlay.SetClearsBackground(false);
    // Leaves the fixture's camera as the main one, as the last check expects.
    overlay.SetMain(false);
    camera->SetDepth(1);
    AddSprite("A", "Default", 0);

    // A size unlike the 200 x 200 of the other target, so ScreenSize() can only match if this
    // render set it.
    NullDrawTarget counts({1080, 1920});
    renderer.Render(counts);
    EXPECT_EQ(counts.Totals().clears, 1u);
    EXPECT_EQ(renderer.LastFrame().cameras, 2u);
    // One sprite seen by two cameras makes two draw calls.
    EXPECT_EQ(counts.Totals().drawCalls, 2u);
    EXPECT_EQ(Camera::ScreenSize(), glm::ivec2(1080, 1920));
    EXPECT_EQ(Camera::Main(), camera);
}

}  // namespace
}  // namespace engine
