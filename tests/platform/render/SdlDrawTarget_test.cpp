#include "platform/render/sdl/SdlDrawTarget.h"
#include "RenderFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/RenderQuality.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteImage.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/sdl/SdlSurfaces.h"
#include "platform/render/sdl/SdlTexture.h"
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <cstring>

namespace engine {
namespace {

struct PixelBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1, count = 0;
};

// How many pixels of the top-left width x height differ between two canvases, in any channel.
int DifferingPixels(const OffscreenCanvas& one, const OffscreenCanvas& other, int width, int height) {
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color a = one.PixelAt(x, y);
            const Color b = other.PixelAt(x, y);
            differing += (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) ? 1 : 0;
        }
    }
    return differing;
}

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
    SdlDrawTarget& target = canvas->SdlTarget();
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

// The performance monitor's figures: calls of a frame, and textures for as long as they live.
TEST_F(SdlDrawTargetTest, DrawCallsAndTexturesAreCounted) {
    SdlDrawTarget& target = canvas->SdlTarget();
    const RenderStats before = RenderStats::Current();
    RenderStats::FrameBegan();
    renderer.Render(target);
    sprite->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
    renderer.Render(target);
    RenderStats::FrameBegan();
    const RenderStats drawn = RenderStats::Current();
    EXPECT_EQ(drawn.drawCalls, 2u);  // one copy, one triangle list
    EXPECT_GT(drawn.textures, before.textures);
    EXPECT_GE(drawn.textureBytes, before.textureBytes + 40u * 20u * 4u);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    {
        auto texture =
            target.MakeTexture(PixelView{white, 1, 1, 4, PixelFormat::Rgba32}, TextureSampling::Nearest);
        ASSERT_TRUE(texture);
        EXPECT_EQ(RenderStats::Current().textures, drawn.textures + 1);
        EXPECT_EQ(RenderStats::Current().textureBytes, drawn.textureBytes + 4);
    }
    EXPECT_EQ(RenderStats::Current().textures, drawn.textures);
    target.ForgetTextures();
    EXPECT_LT(RenderStats::Current().textures, drawn.textures);
}

// The lowest quality level samples sprites from the nearest pixel: an enlarged sprite shows no
// blend between its colours.
TEST_F(SdlDrawTargetTest, TheQualityLevelChoosesHowSpritesAreSampled) {
    sprite->Object().SetActive(false);
    PixelImage pixels = rendertest::SolidPixels(4, 4, {0, 0, 0, 255});
    rendertest::FillRows(pixels, 2, 4, {255, 255, 255, 255});
    SpriteSettings settings;
    settings.pixelsPerUnit = 4.0f;  // one unit, drawn 100 pixels high
    SceneObject& object = SceneObject::Create("Stripes");
    object.AddComponent<SpriteRenderer>(
        std::make_shared<const Sprite>(SpriteImage::FromPixels(std::move(pixels), "stripes"), settings));

    auto greys = [&] {
        renderer.Render(canvas->SdlTarget());
        int count = 0;
        for (int y = 50; y < 150; ++y) {
            const float r = canvas->PixelAt(100, y).r;
            count += r > 0.1f && r < 0.9f ? 1 : 0;
        }
        return count;
    };
    const int highest = static_cast<int>(RenderQuality::Levels().size()) - 1;
    RenderQuality::SetIndex(highest);
    EXPECT_GT(greys(), 10);
    RenderQuality::SetIndex(0);
    EXPECT_EQ(greys(), 0);
    RenderQuality::SetIndex(highest);
    EXPECT_GT(greys(), 10);
}

// A tiled sprite covers its rectangle with whole and cut tiles that meet at fractions of a pixel;
// none of what lies below may show between them.
TEST_F(SdlDrawTargetTest, TiledSpritesCoverTheirRectangleWithoutGaps) {
    // Two shades, so the tiles are textured rather than drawn as one flat colour.
    PixelImage shades = rendertest::SolidPixels(40, 20, {250, 120, 20, 255});
    rendertest::FillRows(shades, 10, 20, {230, 100, 40, 255});
    SpriteSettings settings;
    sprite->SetSprite(
        std::make_shared<const Sprite>(SpriteImage::FromPixels(std::move(shades), "shades"), settings));
    sprite->SetDrawMode(SpriteDrawMode::Tiled);
    sprite->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Tile edges a fraction of a pixel off the pixel grid.
    sprite->GetTransform().SetPosition({0.3037f, -0.2071f, 0.0f});
    const glm::vec2 place{130.37f, 120.71f};
    for (glm::vec2 size : {glm::vec2(1.337f, 0.913f), glm::vec2(0.731f, 1.209f)}) {
        SCOPED_TRACE(size.x);
        sprite->SetTiledSize(size);
        renderer.Render(canvas->Target());
        // The rectangle around the object's place, 100 pixels a unit.
        const glm::vec2 low = place - size * 50.0f;
        const glm::vec2 high = place + size * 50.0f;
        int holes = 0;
        int outside = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const Color seen = canvas->PixelAt(x, y);
                const bool shown = seen.r > 0.85f && seen.g > 0.35f && seen.b < 0.2f;
                const bool inside = x > low.x + 1 && x < high.x - 1 && y > low.y + 1 && y < high.y - 1;
                const bool beyond = x < low.x - 1 || x > high.x + 1 || y < low.y - 1 || y > high.y + 1;
                holes += inside && !shown ? 1 : 0;
                outside += beyond && shown ? 1 : 0;
            }
        }
        EXPECT_EQ(holes, 0);
        EXPECT_EQ(outside, 0);
    }
    // The tile at the object's place is whole, upper shade over lower, and repeats a tile higher up.
    for (int y : {113, 93}) {
        EXPECT_NEAR(canvas->PixelAt(130, y).g, 120.0f / 255.0f, 0.02f) << y;
        EXPECT_NEAR(canvas->PixelAt(130, y + 15).g, 100.0f / 255.0f, 0.02f) << y + 15;
    }
}

TEST_F(SdlDrawTargetTest, TintAppliesToCopiesAndDoesNotStickToTheImage) {
    SdlDrawTarget& target = canvas->SdlTarget();
    sprite->SetColor({1.0f, 0.0f, 1.0f, 1.0f});
    renderer.Render(target);
    EXPECT_EQ(FindColor(*canvas, Color::FromBytes(250, 0, 20)).count, 60 * 30);
    sprite->SetColor(Color::White());
    sprite->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});  // the image's own size: no stretched copy
    renderer.Render(target);
    EXPECT_EQ(FindColor(*canvas, Color::FromBytes(250, 120, 20)).count, 40 * 20);
}

// A clear waits for the next drawing, so the display's clear under the camera's costs nothing; what
// is read or shown is still what was asked for, and the clear ignores the clip as SDL's does.
TEST_F(SdlDrawTargetTest, ClearsThatAreDrawnOverOrReadShowWhatWasAsked) {
    SdlDrawTarget& target = canvas->SdlTarget();
    const Color red = Color::FromBytes(255, 0, 0), green = Color::FromBytes(0, 255, 0);
    target.Clear(red);
    EXPECT_EQ(FindColor(*canvas, red).count, 200 * 200);

    target.Clear(red);
    target.SetClip(PixelRect{0, 0, 10, 10});
    target.Clear(green);
    target.SetClip(std::nullopt);
    target.Fill(PixelRect{50, 50, 20, 10}, Rgba8{0, 0, 255, 255});
    EXPECT_EQ(FindColor(*canvas, red).count, 0);
    EXPECT_EQ(FindColor(*canvas, green).count, 200 * 200 - 20 * 10);
    EXPECT_EQ(FindColor(*canvas, Color::FromBytes(0, 0, 255)).count, 20 * 10);
}

// Opaque fills and clears are written into the canvas's surface directly: they must leave the
// pixels SDL's own fill leaves, inside our clip, a clip set on the renderer by someone else, and
// at the canvas's edges.
TEST(SdlDrawTargetFills, WrittenIntoTheSurfaceTheyShowWhatSdlFillsShow) {
    auto direct = OffscreenCanvas::Create({120, 90});
    auto plain = OffscreenCanvas::Create({120, 90});
    ASSERT_TRUE(direct && plain);
    plain->SdlTarget().DrawDirectlyInto(nullptr);
    auto draw = [](SdlDrawTarget& target) {
        target.SetClip(PixelRect{5, 5, 20, 20});
        target.Clear(Color::FromBytes(24, 28, 40));  // the whole canvas whatever the clip
        target.Fill(PixelRect{0, 0, 10, 10}, Rgba8{40, 200, 70, 255});
        target.SetClip(std::nullopt);
        target.Fill(PixelRect{-10, -4, 30, 20}, Rgba8{230, 40, 40, 255});
        target.Fill(PixelRect{110, 80, 40, 40}, Rgba8{40, 200, 70, 255});
        target.Fill(PixelRect{200, 10, 5, 5}, Rgba8{40, 200, 70, 255});
        target.Fill(PixelRect{30, 20, 50, 30}, Rgba8{40, 90, 230, 120});
        target.SetClip(PixelRect{40, 30, 25, 40});
        target.Fill(PixelRect{20, 10, 60, 50}, Rgba8{240, 210, 40, 255});
        target.SetClip(std::nullopt);
        const SDL_Rect byHand{70, 50, 30, 30};
        SDL_RenderSetClipRect(target.Renderer(), &byHand);
        target.Fill(PixelRect{60, 40, 50, 50}, Rgba8{250, 250, 250, 255});
        SDL_RenderSetClipRect(target.Renderer(), nullptr);
        const Rgba8 red{230, 40, 40, 255};
        const std::vector<DrawVertex> quad{{{85.0f, 5.0f}, red, {0, 0}},
                                           {{115.0f, 5.0f}, red, {1, 0}},
                                           {{115.0f, 35.0f}, red, {1, 1}},
                                           {{85.0f, 35.0f}, red, {0, 1}}};
        const std::vector<int> indices{0, 1, 2, 0, 2, 3};
        target.DrawTriangles(nullptr, quad, indices);
        target.Finish();
    };
    draw(direct->SdlTarget());
    draw(plain->SdlTarget());
    EXPECT_EQ(DifferingPixels(*direct, *plain, 120, 90), 0);
    // The fills did land: red in the corner, yellow only inside its clip, white inside SDL's.
    EXPECT_EQ(FindColor(*direct, Color::FromBytes(230, 40, 40)).count, 20 * 16 + 30 * 30);
    EXPECT_EQ(FindColor(*direct, Color::FromBytes(240, 210, 40)).count, 25 * 30);
    EXPECT_EQ(FindColor(*direct, Color::FromBytes(250, 250, 250)).count, 30 * 30);
}

// Blended copies at the texture's own size draw only the rectangle around its visible texels:
// the pixels must be those SDL's copy of the whole texture leaves, tinted or not, cut by the
// canvas's edge or given a part of the texture.
TEST(SdlDrawTargetCopies, CutToTheirVisibleTexelsTheyShowWhatWholeCopiesShow) {
    PixelImage pixels = rendertest::SolidPixels(30, 20, {0, 0, 0, 0});
    for (int y = 5; y < 15; ++y) {
        for (int x = 8; x < 23; ++x) {
            std::uint8_t* texel = pixels.Row(y) + x * 4;
            texel[0] = static_cast<std::uint8_t>(x * 9);
            texel[1] = static_cast<std::uint8_t>(y * 13);
            texel[2] = 200;
            texel[3] = static_cast<std::uint8_t>((x + y) % 3 == 0 ? 0 : (x * 37 + y * 11) % 256);
        }
    }
    const PixelImage nothing = rendertest::SolidPixels(8, 8, {10, 20, 30, 0});
    auto image = SpriteImage::FromPixels(PixelImage(pixels), "margins");
    struct Draw {
        const PixelImage* pixels;
        std::optional<PixelRect> from;
        PixelRect to;
        Rgba8 tint;
    };
    const Draw draws[] = {
        {&pixels, std::nullopt, {10, 10, 30, 20}, {255, 255, 255, 255}},
        {&pixels, std::nullopt, {-12, 70, 30, 20}, {200, 100, 50, 180}},
        {&pixels, PixelRect{4, 3, 20, 14}, {50, 40, 20, 14}, {255, 255, 255, 255}},
        {&nothing, std::nullopt, {5, 50, 8, 8}, {255, 255, 255, 255}},
    };
    auto cut = OffscreenCanvas::Create({100, 90});
    auto whole = OffscreenCanvas::Create({100, 90});
    ASSERT_TRUE(cut && whole);
    const Color background = Color::FromBytes(24, 28, 40);
    cut->Target().Clear(background);
    whole->Target().Clear(background);
    whole->SdlTarget().Finish();
    SDL_Renderer* sdl = whole->SdlTarget().Renderer();
    std::vector<std::unique_ptr<DrawTexture>> kept;
    for (const Draw& draw : draws) {
        kept.push_back(cut->Target().MakeTexture(draw.pixels->View(), TextureSampling::Nearest));
        ASSERT_TRUE(kept.back());
        cut->Target().Copy(*kept.back(), draw.from ? &*draw.from : nullptr, draw.to, draw.tint, false);

        SurfaceHandle surface = SurfaceOver(draw.pixels->View());
        TextureHandle texture(SDL_CreateTextureFromSurface(sdl, surface.get()));
        ASSERT_TRUE(texture);
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture.get(), draw.tint.r, draw.tint.g, draw.tint.b);
        SDL_SetTextureAlphaMod(texture.get(), draw.tint.a);
        const SDL_Rect source = draw.from ? SDL_Rect{draw.from->x, draw.from->y, draw.from->w, draw.from->h}
                                          : SDL_Rect{0, 0, draw.pixels->width, draw.pixels->height};
        const SDL_Rect shown{draw.to.x, draw.to.y, draw.to.w, draw.to.h};
        SDL_RenderCopy(sdl, texture.get(), &source, &shown);
    }
    // The scene copies an upright sprite at its own size the same way.
    const Rgba8 white{255, 255, 255, 255};
    const std::vector<DrawVertex> quad{{{60, 60}, white, {0, 0}},
                                       {{90, 60}, white, {1, 0}},
                                       {{90, 80}, white, {1, 1}},
                                       {{60, 80}, white, {0, 1}}};
    cut->Target().DrawTriangles(image.get(), quad, std::vector<int>{0, 1, 2, 0, 2, 3});
    EXPECT_EQ(cut->SdlTarget().UprightCopies(), 1u);
    SurfaceHandle surface = SurfaceOver(pixels.View());
    TextureHandle texture(SDL_CreateTextureFromSurface(sdl, surface.get()));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    const SDL_Rect shown{60, 60, 30, 20};
    SDL_RenderCopy(sdl, texture.get(), nullptr, &shown);
    cut->SdlTarget().Finish();
    whole->SdlTarget().Finish();

    EXPECT_EQ(DifferingPixels(*cut, *whole, 100, 90), 0);
    int changed = 0;
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 100; ++x) {
            const Color b = whole->PixelAt(x, y);
            changed += (b.r != background.r || b.g != background.g || b.b != background.b) ? 1 : 0;
        }
    }
    EXPECT_GT(changed, 300);  // the copies did draw
}

// Flat upright rectangles are filled and triangles of a one-colour image drawn untextured: the
// pixels must be those the plain triangles (SDL_RenderGeometry) draw.
TEST(SdlDrawTargetShortcuts, DrawTheSamePixelsAsPlainTriangles) {
    auto quad = [](glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 d, Rgba8 color) {
        return std::vector<DrawVertex>{{{a.x, a.y}, color, {0, 0}},
                                       {{b.x, b.y}, color, {1, 0}},
                                       {{c.x, c.y}, color, {1, 1}},
                                       {{d.x, d.y}, color, {0, 1}}};
    };
    struct Case {
        const char* name;
        std::shared_ptr<const SpriteImage> image;
        std::vector<DrawVertex> vertices;  // quads of four corners
    };
    const Rgba8 red{230, 40, 40, 255};
    const Rgba8 green{40, 200, 70, 255};
    std::vector<DrawVertex> mixed = quad({10.6f, 20.6f}, {90.5f, 20.6f}, {90.5f, 60.4f}, {10.6f, 60.4f}, red);
    for (const DrawVertex& corner : quad({50, 30}, {140, 70}, {120, 150}, {30, 110}, green)) {
        mixed.push_back(corner);  // a tilted band drawn over the first, in order
    }
    for (const DrawVertex& corner :
         quad({100.25f, 100.75f}, {100.25f, 180.5f}, {170.9f, 180.5f}, {170.9f, 100.75f}, red)) {
        mixed.push_back(corner);  // wound the other way
    }
    const Case cases[] = {
        {"flat rectangles and a tilted band", nullptr, mixed},
        {"tilted one-colour image, tinted", rendertest::SolidImage(16, 16, {200, 220, 235, 90}),
         quad({60, 10}, {180, 60}, {140, 170}, {20, 120}, Rgba8{255, 128, 255, 200})},
        {"upright one-colour image at its own size", rendertest::SolidImage(40, 30, {20, 120, 250, 255}),
         quad({30, 40}, {70, 40}, {70, 70}, {30, 70}, Rgba8{255, 255, 255, 255})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto shortcut = OffscreenCanvas::Create({200, 200});
        auto plain = OffscreenCanvas::Create({200, 200});
        ASSERT_TRUE(shortcut && plain);
        std::vector<int> indices;
        for (int first = 0; first + 4 <= static_cast<int>(c.vertices.size()); first += 4) {
            for (int corner : {0, 1, 2, 0, 2, 3}) {
                indices.push_back(first + corner);
            }
        }
        const Color background = Color::FromBytes(24, 28, 40);
        shortcut->Target().Clear(background);
        shortcut->Target().DrawTriangles(c.image.get(), c.vertices, indices);

        plain->Target().Clear(background);
        std::unique_ptr<DrawTexture> texture;
        if (c.image) {
            texture = plain->Target().MakeTexture(c.image->Pixels()->View(), TextureSampling::Linear);
            ASSERT_TRUE(texture);
        }
        plain->Target().DrawGeometry(texture.get(), c.vertices, indices);
        int worst = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                const Color a = shortcut->PixelAt(x, y);
                const Color b = plain->PixelAt(x, y);
                for (float d : {a.r - b.r, a.g - b.g, a.b - b.b}) {
                    worst = std::max(worst, static_cast<int>(std::lround(std::abs(d) * 255.0f)));
                }
            }
        }
        EXPECT_LE(worst, 2);
    }
}

// A sprite that grows every frame (a settle effect, a scaling tween) is stretched to a new size
// each time; the copies of earlier sizes must not pile up: only this frame's and the last one's
// are held (at most 2 x 1 072 x 1 072 x 4 bytes), far below the budget of the sizes things stand at.
TEST_F(SdlDrawTargetTest, CopiesOfAGrowingSpriteStayWithinTheirMemoryBudget) {
    SdlDrawTarget& target = canvas->SdlTarget();
    std::size_t peak = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Clock::BeginFrame(rendertest::kFrame);
        const float scale = 15.0f + 0.2f * static_cast<float>(frame);  // 600 to 1 072 pixels wide
        sprite->GetTransform().SetLocalScale({scale, scale, 1.0f});
        renderer.Render(target);
        peak = std::max(peak, target.StretchedCopyBytes());
    }
    EXPECT_GT(peak, 0u);
    EXPECT_LE(peak, std::size_t{2} * 1072 * 1072 * 4 + (std::size_t{1} << 20));
    EXPECT_EQ(target.UprightCopies(), 1u);  // the last frame was drawn too, as a copy
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A texture written in place (the stretched copies) must draw exactly what a texture made of the
// same pixels draws, blended, tinted or copied over, since SDL blends by the texture's format;
// an opaque one is kept in the canvas's own layout, which must not change the picture either.
TEST(SdlFilledTextureTest, DrawsTheSamePixelsAsATextureOfTheSamePixels) {
    for (const TextureOpacity opacity : {TextureOpacity::SeeThrough, TextureOpacity::Opaque}) {
        SCOPED_TRACE(opacity == TextureOpacity::Opaque ? "opaque" : "see-through");
        PixelImage pixels(37, 23, PixelFormat::Rgba32);
        for (std::size_t at = 0; at < pixels.bytes.size(); ++at) {
            const bool alpha = at % 4 == 3;
            pixels.bytes[at] = alpha && opacity == TextureOpacity::Opaque
                                   ? 255
                                   : static_cast<std::uint8_t>((at * 97 + at / 4 * 13) % 256);
        }
        auto filled = OffscreenCanvas::Create({64, 64});
        auto made = OffscreenCanvas::Create({64, 64});
        ASSERT_TRUE(filled && made);
        std::unique_ptr<DrawTexture> inPlace = filled->Target().MakeFilledTexture(
            37, 23, TextureSampling::Nearest, opacity, [&](const PixelSpan& into) {
                for (int y = 0; y < into.height; ++y) {
                    std::memcpy(into.data + y * into.pitch, pixels.Row(y),
                                static_cast<std::size_t>(pixels.Pitch()));
                }
                return true;
            });
        std::unique_ptr<DrawTexture> fromPixels =
            made->Target().MakeTexture(pixels.View(), TextureSampling::Nearest);
        ASSERT_TRUE(inPlace && fromPixels);
        EXPECT_EQ(inPlace->Size(), glm::ivec2(37, 23));
        EXPECT_FALSE(filled->Target().MakeFilledTexture(4, 4, TextureSampling::Nearest, opacity,
                                                        [](const PixelSpan&) { return false; }))
            << "a fill that fails makes no texture";
        Uint32 layout = SDL_PIXELFORMAT_UNKNOWN;
        SDL_QueryTexture(dynamic_cast<const SdlTexture&>(*inPlace).Get(), &layout, nullptr, nullptr, nullptr);
        EXPECT_EQ(layout,
                  opacity == TextureOpacity::Opaque ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32);

        struct Draw {
            PixelRect to;
            Rgba8 tint;
            bool replace;
        };
        const Draw draws[] = {{{2, 3, 37, 23}, {255, 255, 255, 255}, false},
                              {{20, 30, 37, 23}, {200, 90, 255, 140}, false},
                              {{10, 40, 37, 23}, {255, 255, 255, 255}, true},
                              {{30, 5, 37, 23}, {90, 200, 40, 255}, true}};
        for (OffscreenCanvas* canvas : {filled.get(), made.get()}) {
            const DrawTexture& texture = canvas == filled.get() ? *inPlace : *fromPixels;
            canvas->Target().Clear(Color::FromBytes(30, 60, 90));
            for (const Draw& draw : draws) {
                canvas->Target().Copy(texture, nullptr, draw.to, draw.tint, draw.replace);
            }
        }
        EXPECT_EQ(DifferingPixels(*filled, *made, 64, 64), 0);
    }
}

}  // namespace
}  // namespace engine
