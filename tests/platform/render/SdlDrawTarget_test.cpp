#include "platform/render/SdlDrawTarget.h"
#include "RenderFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct PixelBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};

// Where the canvas shows the given colour.
PixelBox FindColor(const OffscreenCanvas& canvas, Color wanted) {
    PixelBox box;
    for (int y = 0; y < canvas.PixelSize().y; ++y) {
        for (int x = 0; x < canvas.PixelSize().x; ++x) {
            Color seen = canvas.PixelAt(x, y);
            if (std::abs(seen.r - wanted.r) < 0.02f && std::abs(seen.g - wanted.g) < 0.02f &&
                std::abs(seen.b - wanted.b) < 0.02f) {
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                       std::max(box.bottom, y), box.count + 1};
            }
        }
    }
    return box;
}

class SdlDrawTargetTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        canvas = OffscreenCanvas::Create({200, 200});
        ASSERT_TRUE(canvas);
        SceneObject& cameraObject = SceneObject::Create("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        cameraObject.AddComponent<Camera>().SetOrthographicSize(1.0f);  // 100 pixels per unit
        SceneObject& spriteObject = SceneObject::Create("Sprite");
        // 40 x 20 pixels at 100 px/unit, drawn 1.5 times as large: 60 x 30 pixels.
        sprite = &spriteObject.AddComponent<SpriteRenderer>(
            rendertest::SolidSprite(40, 20, {250, 120, 20, 255}, "orange"));
        spriteObject.GetTransform().SetPosition({0.3f, -0.2f, 0.0f});
        spriteObject.GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
    }

    std::unique_ptr<OffscreenCanvas> canvas;
    SpriteRenderer* sprite = nullptr;
    SceneRenderer renderer;
};

TEST_F(SdlDrawTargetTest, UprightSpritesAreCopiedWhereTrianglesWouldDrawThem) {
    const Color orange = Color::FromBytes(250, 120, 20);
    auto& target = static_cast<SdlDrawTarget&>(canvas->Target());
    renderer.Render(target);
    EXPECT_EQ(target.UprightCopies(), 1u);
    EXPECT_EQ(target.GeometryCalls(), 0u);
    PixelBox copied = FindColor(*canvas, orange);
    // Centre (0.3, -0.2) world is window (130, 120): 60 x 30 pixels around it.
    EXPECT_EQ(copied.left, 100);
    EXPECT_EQ(copied.right, 159);
    EXPECT_EQ(copied.top, 105);
    EXPECT_EQ(copied.bottom, 134);
    EXPECT_EQ(copied.count, 60 * 30);

    // Half a turn keeps the rectangle but turns the image: drawn as triangles, same pixels.
    sprite->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    renderer.Render(target);
    EXPECT_EQ(target.UprightCopies(), 0u);
    EXPECT_EQ(target.GeometryCalls(), 1u);
    PixelBox drawn = FindColor(*canvas, orange);
    EXPECT_NEAR(drawn.left, copied.left, 1);
    EXPECT_NEAR(drawn.right, copied.right, 1);
    EXPECT_NEAR(drawn.top, copied.top, 1);
    EXPECT_NEAR(drawn.bottom, copied.bottom, 1);
    EXPECT_NEAR(drawn.count, copied.count, 100);
}

TEST_F(SdlDrawTargetTest, TintAppliesToCopiesAndDoesNotStickToTheImage) {
    auto& target = static_cast<SdlDrawTarget&>(canvas->Target());
    sprite->SetColor({1.0f, 0.0f, 1.0f, 1.0f});
    renderer.Render(target);
    EXPECT_EQ(FindColor(*canvas, Color::FromBytes(250, 0, 20)).count, 60 * 30);
    sprite->SetColor(Color::White());
    sprite->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});  // the image's own size: no stretched copy
    renderer.Render(target);
    EXPECT_EQ(FindColor(*canvas, Color::FromBytes(250, 120, 20)).count, 40 * 20);
}

}  // namespace
}  // namespace engine
