#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/Sprite.h"
#include "platform/ui/FontLocator.h"
#include "platform/ui/FontSet.h"
#include "platform/ui/GroupOpacity.h"
#include "platform/ui/TextLabel.h"

#include <filesystem>
#include <memory>

namespace {

using engine::Color;
using engine::SceneObject;

const std::filesystem::path kOutput = std::filesystem::path(WATERSORT_BINARY_DIR) / "test-output/platform/ui";

bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
}

// RGBA pixels, each from `color(x, y)`.
template <typename ColorAt>
engine::PixelImage Painted(int width, int height, ColorAt color) {
    engine::PixelImage pixels(width, height, engine::PixelFormat::Rgba32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const engine::Rgba8 c = color(x, y);
            std::uint8_t* pixel = pixels.Row(y) + x * 4;
            pixel[0] = c.r;
            pixel[1] = c.g;
            pixel[2] = c.b;
            pixel[3] = c.a;
        }
    }
    return pixels;
}

// A 32 x 32 panel sprite: an 8-pixel red frame around a blue middle.
std::shared_ptr<const engine::Sprite> FramedSprite() {
    auto pixels = Painted(32, 32, [](int x, int y) {
        const bool middle = x >= 8 && x < 24 && y >= 8 && y < 24;
        return middle ? engine::Rgba8{0, 0, 255, 255} : engine::Rgba8{255, 0, 0, 255};
    });
    return std::make_shared<const engine::Sprite>(
        engine::SpriteImage::FromPixels(std::move(pixels), "framed"), engine::SpriteSettings{});
}

// 32 x 32 with every pixel different; `alpha` gives the alpha at (x, y) (255 throughout: opaque).
std::shared_ptr<const engine::Sprite> ShadedSprite(std::uint8_t (*alpha)(int x, int y)) {
    auto pixels = Painted(32, 32, [alpha](int x, int y) {
        return engine::Rgba8{static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8),
                             static_cast<std::uint8_t>(255 - x * 4), alpha(x, y)};
    });
    return std::make_shared<const engine::Sprite>(
        engine::SpriteImage::FromPixels(std::move(pixels), "shaded"), engine::SpriteSettings{});
}

class UiVisual : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        frame = engine::OffscreenCanvas::Create({540, 960});
        ASSERT_NE(frame, nullptr);
    }
    void TearDown() override {
        engine::UiSystem::ForgetRenderer();  // before its renderer goes
        frame.reset();
        UiTest::TearDown();
    }
    void Draw() {
        frame->Target().Clear(Color{0.1f, 0.1f, 0.1f, 1.0f});
        engine::UiSystem::Draw(frame->Target());
    }
    Color At(glm::vec2 pixel) const {
        return frame->PixelAt(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    engine::UiRect ScreenRectOf(const SceneObject& object) const {
        return *object.GetComponent<engine::RectPlacement>()->ScreenRect();
    }

    std::unique_ptr<engine::OffscreenCanvas> frame;
};

TEST_F(UiVisual, ASlicedImageKeepsItsBordersAtAnySize) {
    const auto sprite = FramedSprite();
    SceneObject& canvas = MakeCanvas();
    std::vector<SceneObject*> panels;
    for (const auto& [centre, size] : {std::pair{glm::vec2(80, 700), glm::vec2(60, 40)},
                                       std::pair{glm::vec2(216, 300), glm::vec2(360, 400)}}) {
        SceneObject& panel = MakeElement(canvas, "panel", centre, size);
        auto& image = panel.AddComponent<engine::Image>();
        image.SetSprite(sprite, engine::SliceBorders{8, 8, 8, 8});
        image.SetDrawMode(engine::ImageDrawMode::Sliced);
        panels.push_back(&panel);
    }
    Draw();
    std::filesystem::create_directories(kOutput);
    ASSERT_TRUE(frame->SavePng(kOutput / "sliced_panels.png"));

    const Color red{1, 0, 0, 1};
    const Color blue{0, 0, 1, 1};
    // 8 sprite pixels at 1.25 pixels a unit: a 10-pixel frame on both panels.
    for (const SceneObject* panel : panels) {
        const engine::UiRect rect = ScreenRectOf(*panel);
        const glm::vec2 middle = rect.Center();
        SCOPED_TRACE(rect.size.x);
        EXPECT_TRUE(Near(At({rect.min.x + 5, middle.y}), red));
        EXPECT_TRUE(Near(At({rect.Max().x - 5, middle.y}), red));
        EXPECT_TRUE(Near(At({middle.x, rect.min.y + 5}), red));
        EXPECT_TRUE(Near(At({middle.x, rect.Max().y - 5}), red));
        EXPECT_TRUE(Near(At({rect.min.x + 14, middle.y}), blue));
        EXPECT_TRUE(Near(At({middle.x, rect.Max().y - 14}), blue));
        EXPECT_TRUE(Near(At(middle), blue));
        EXPECT_TRUE(Near(At({rect.min.x - 3, middle.y}), Color{0.1f, 0.1f, 0.1f, 1}));
    }
}

TEST_F(UiVisual, ChineseTextDrawsGlyphs) {
    const auto& font = engine::FontLocator::GameFont();
    ASSERT_TRUE(font.has_value()) << "no Chinese font found through fontconfig";
    ASSERT_TRUE(engine::FontSet::Game().Usable());
    for (char32_t c : {U'水', U'排', U'序', U'关', U'卡'}) {
        EXPECT_TRUE(engine::FontSet::Game().HasGlyph(c, 40)) << static_cast<std::uint32_t>(c);
    }

    SceneObject& canvas = MakeCanvas();
    SceneObject& title = MakeElement(canvas, "textLevel", {216, 600}, {400, 80});
    auto& label = title.AddComponent<engine::TextLabel>();
    label.SetText("水排序 第12关");
    label.SetFontSize(40);
    SceneObject& hint = MakeElement(canvas, "suggestText", {216, 400}, {200, 200});
    auto& wrapped = hint.AddComponent<engine::TextLabel>();
    wrapped.SetText("还差300金币就能解锁新皮肤");
    wrapped.SetFontSize(28);
    wrapped.SetTint(Color{1.0f, 0.85f, 0.2f, 1.0f});
    Draw();
    std::filesystem::create_directories(kOutput);
    ASSERT_TRUE(frame->SavePng(kOutput / "chinese_text.png"));

    // Ink: light pixels inside the label's rectangle, spread over its width, centred on it.
    const engine::UiRect rect = ScreenRectOf(title);
    int ink = 0;
    float left = rect.Max().x;
    float right = rect.min.x;
    for (int y = static_cast<int>(rect.min.y); y < static_cast<int>(rect.Max().y); ++y) {
        for (int x = static_cast<int>(rect.min.x); x < static_cast<int>(rect.Max().x); ++x) {
            if (At({x, y}).r > 0.6f) {
                ++ink;
                left = std::min(left, static_cast<float>(x));
                right = std::max(right, static_cast<float>(x));
            }
        }
    }
    EXPECT_GT(ink, 1500);
    EXPECT_GT(right - left, 7 * 40 * 1.25f * 0.8f);  // about seven 50-pixel characters wide
    EXPECT_NEAR((left + right) / 2, rect.Center().x, 10.0f);
    // The hint, 14 characters of 35 pixels, wraps into two gold lines inside its 250-pixel box.
    const engine::UiRect hintRect = ScreenRectOf(hint);
    int bands = 0;
    bool inBand = false;
    for (int y = static_cast<int>(hintRect.min.y); y < static_cast<int>(hintRect.Max().y); ++y) {
        bool gold = false;
        for (int x = static_cast<int>(hintRect.min.x); x < static_cast<int>(hintRect.Max().x) && !gold; ++x) {
            const Color c = At({x, y});
            gold = c.r > 0.6f && c.g > 0.5f && c.b < 0.3f;
        }
        bands += gold && !inBand ? 1 : 0;
        inBand = gold;
    }
    EXPECT_EQ(bands, 2);
}

TEST_F(UiVisual, SteadyFramesRenderNoText) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& page = MakeFullScreen(canvas, "Settle");
    SceneObject& coins = MakeElement(page, "coinText", {216, 384}, {300, 60});
    auto& label = coins.AddComponent<engine::TextLabel>();
    label.SetText("12345");
    Draw();
    const auto& texts = engine::UiSystem::Resources().Texts();
    const auto rendered = texts.RenderedCount();
    EXPECT_EQ(rendered, 1u);

    label.SetTint(Color{1, 0, 0, 1});  // colours and fades are applied when drawing
    page.AddComponent<engine::GroupOpacity>().SetOpacity(0.5f);
    page.GetTransform().SetLocalScale({0.3f, 0.3f, 1.0f});  // the page popping open
    Draw();
    Draw();
    EXPECT_EQ(engine::UiSystem::Resources().Texts().RenderedCount(), rendered);

    label.SetText("12845");
    Draw();
    EXPECT_EQ(engine::UiSystem::Resources().Texts().RenderedCount(), rendered + 1);
    // Texts no longer shown are dropped after a while.
    for (std::uint64_t i = 0; i <= engine::TextTextureCache::kKeepFrames + 1; ++i) {
        Draw();
    }
    EXPECT_EQ(engine::UiSystem::Resources().Texts().CachedCount(), 1u);
}

// Flat pieces are filled, other pieces copied from copies stretched to their size, see-through
// ones skipped: the frame must show what the plain triangles of the same quads, on whole pixels,
// show.
TEST_F(UiVisual, SlicedImagesDrawTheSamePixelsAsTheirTriangles) {
    struct Case {
        const char* name;
        std::shared_ptr<const engine::Sprite> sprite;
        Color tint;
    };
    const Case cases[] = {
        {"flat frame", FramedSprite(), Color::White()},
        {"flat frame, tinted and faded", FramedSprite(), Color{0.4f, 1.0f, 0.7f, 0.6f}},
        {"shaded, opaque", ShadedSprite([](int, int) -> std::uint8_t { return 255; }), Color::White()},
        {"shaded, see-through edges",
         ShadedSprite([](int x, int y) -> std::uint8_t { return static_cast<std::uint8_t>((x + y) * 4); }),
         Color{1.0f, 0.8f, 0.9f, 1.0f}},
        {"hollow", ShadedSprite([](int x, int y) -> std::uint8_t {
             return x >= 8 && x < 24 && y >= 8 && y < 24 ? 0 : 255;
         }),
         Color::White()},
    };
    // Sizes and places that land on fractions of a pixel, and one panel too small for its borders.
    const std::pair<glm::vec2, glm::vec2> panels[] = {{{80.3f, 700.1f}, {61.3f, 47.7f}},
                                                      {{216.0f, 380.0f}, {300.5f, 210.25f}},
                                                      {{380.0f, 100.0f}, {9.0f, 11.0f}}};
    auto reference = engine::OffscreenCanvas::Create({540, 960});
    ASSERT_NE(reference, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Runtime::Shutdown();
        SceneObject& canvas = MakeCanvas();
        std::vector<SceneObject*> objects;
        for (const auto& [centre, size] : panels) {
            SceneObject& panel = MakeElement(canvas, "panel", centre, size);
            auto& image = panel.AddComponent<engine::Image>();
            image.SetSprite(c.sprite, engine::SliceBorders{8, 8, 8, 8});
            image.SetDrawMode(engine::ImageDrawMode::Sliced);
            image.SetTint(c.tint);
            objects.push_back(&panel);
        }
        Draw();
        Draw();  // sizes seen on two frames running are copied from stretched copies

        reference->Target().Clear(Color{0.1f, 0.1f, 0.1f, 1.0f});
        // The sprite's texture on another target, as the UI makes it.
        const auto texture = reference->Target().MakeTexture(c.sprite->Image().Pixels()->View(),
                                                             engine::TextureSampling::Linear);
        ASSERT_TRUE(texture);
        const engine::Rgba8 tint = engine::ToRgba8(c.tint);
        for (const SceneObject* panel : objects) {
            std::vector<engine::SpriteQuad> quads;
            engine::AppendSlicedQuads(ScreenRectOf(*panel), glm::vec2(32.0f),
                                      engine::SliceBorders{8, 8, 8, 8}, kPixelsPerUnit, quads);
            for (const engine::SpriteQuad& quad : quads) {
                // The software frame puts every piece on whole pixels, so that neighbours meet.
                const engine::UiRect target = quad.target.SnappedToPixels();
                const glm::vec2 t0 = target.min, t1 = target.Max();
                const glm::vec2 u0 = quad.source.min / 32.0f, u1 = quad.source.Max() / 32.0f;
                const engine::DrawVertex corners[4] = {{{t0.x, t0.y}, tint, {u0.x, u0.y}},
                                                       {{t1.x, t0.y}, tint, {u1.x, u0.y}},
                                                       {{t1.x, t1.y}, tint, {u1.x, u1.y}},
                                                       {{t0.x, t1.y}, tint, {u0.x, u1.y}}};
                const int indices[6] = {0, 1, 2, 0, 2, 3};
                reference->Target().DrawGeometry(texture.get(), corners, indices);
            }
        }
        int worst = 0;
        for (int y = 0; y < 960; ++y) {
            for (int x = 0; x < 540; ++x) {
                const Color a = frame->PixelAt(x, y);
                const Color b = reference->PixelAt(x, y);
                for (float d : {a.r - b.r, a.g - b.g, a.b - b.b}) {
                    worst = std::max(worst, static_cast<int>(std::lround(std::abs(d) * 255.0f)));
                }
            }
        }
        EXPECT_LE(worst, 2);
    }
    // The shaded pieces really took the stretched copies rather than falling back to triangles.
    EXPECT_GT(engine::UiSystem::Resources().Pieces().StretchedCount(), 0u);
}

// A scene that goes takes its pages' textures with it before the next scene is drawn, so the two
// never hold theirs at once (the splash's full-screen art beside the game's first frame).
TEST_F(UiVisual, ANewSceneIsDrawnAfterTheLastOnesTexturesWent) {
    engine::UiSystem::Start();
    const auto sprite = ShadedSprite([](int, int) -> std::uint8_t { return 255; });
    const auto build = [&](const char* page) {
        return [&sprite, page](engine::Scene&) {
            SceneObject& canvas = MakeCanvas();
            SceneObject& full = MakeFullScreen(canvas, page);
            full.AddComponent<engine::Image>().SetSprite(sprite);
        };
    };
    engine::Runtime::RegisterScene("Splash", build("Splash"));
    engine::Runtime::RegisterScene("Empty", [](engine::Scene&) { MakeCanvas(); });
    engine::Runtime::LoadScene("Splash");
    for (int frame = 0; frame < 3; ++frame) {
        engine::Runtime::RunFrame(1.0 / 60.0);
        Draw();
    }
    engine::UiRenderResources& resources = engine::UiSystem::Resources();
    ASSERT_EQ(resources.Pieces().StretchedCount(), 1u) << "the full-screen art was copied";

    engine::Runtime::LoadScene("Empty");
    engine::Runtime::RunFrame(1.0 / 60.0);
    EXPECT_EQ(resources.Pieces().StretchedCount(), 0u) << "gone before the next scene draws";
    engine::UiSystem::Stop();
}

// An opaque image shown at another size than its own (a splash screen's background) is copied at
// that size on its first frame; a see-through one waits for a second frame at the size, as it may
// be passing through it.
TEST_F(UiVisual, AnOpaqueImageIsCopiedOnItsFirstFrameASeeThroughOneOnItsSecond) {
    engine::UiSystem::Start();
    const auto opaque = ShadedSprite([](int, int) -> std::uint8_t { return 255; });
    const auto seeThrough =
        ShadedSprite([](int x, int) -> std::uint8_t { return static_cast<std::uint8_t>(x * 8); });
    engine::Runtime::RegisterScene("Pages", [&](engine::Scene&) {
        SceneObject& canvas = MakeCanvas();
        MakeFullScreen(canvas, "Back").AddComponent<engine::Image>().SetSprite(opaque);
        MakeFullScreen(canvas, "Front").AddComponent<engine::Image>().SetSprite(seeThrough);
    });
    engine::Runtime::LoadScene("Pages");
    engine::Runtime::RunFrame(1.0 / 60.0);
    Draw();
    const engine::SpritePieces& pieces = engine::UiSystem::Resources().Pieces();
    EXPECT_EQ(pieces.StretchedCount(), 1u) << "the opaque one at once";
    engine::Runtime::RunFrame(1.0 / 60.0);
    Draw();
    EXPECT_EQ(pieces.StretchedCount(), 2u) << "the see-through one on its second frame";
    engine::UiSystem::Stop();
}

// A pill drawn at sizes, places and scales that land on fractions of a pixel (a button pulsing,
// a canvas scaled to a window that is no multiple of the layout): its nine pieces must meet, with
// no row or column of what lies below showing between them, on the first frame of a size (drawn
// as triangles) and on later ones (copied from stretched copies).
TEST_F(UiVisual, ASlicedImageAtFractionalScalesHasNoSeams) {
    const auto sprite = ShadedSprite([](int, int) -> std::uint8_t { return 255; });
    const Color below{0.1f, 0.1f, 0.1f, 1.0f};
    struct Case {
        glm::vec2 centre;
        glm::vec2 size;
        float scale;
    };
    const Case cases[] = {{{80.3f, 700.1f}, {61.3f, 47.7f}, 1.0f},
                          {{216.0f, 500.0f}, {141.7f, 45.3f}, 1.037f},
                          {{300.4f, 300.6f}, {97.1f, 52.9f}, 0.913f},
                          {{120.0f, 150.0f}, {88.8f, 40.4f}, 1.171f},
                          {{330.7f, 120.2f}, {70.0f, 44.0f}, 1.0f / 1.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        engine::Runtime::Shutdown();
        SceneObject& canvas = MakeCanvas();
        SceneObject& pill = MakeElement(canvas, "pill", c.centre, c.size);
        auto& image = pill.AddComponent<engine::Image>();
        image.SetSprite(sprite, engine::SliceBorders{8, 8, 8, 8});
        image.SetDrawMode(engine::ImageDrawMode::Sliced);
        pill.GetTransform().SetLocalScale({c.scale, c.scale, 1.0f});
        for (const char* frameName : {"first frame", "steady frame"}) {
            SCOPED_TRACE(frameName);
            Draw();
            const engine::UiRect rect = ScreenRectOf(pill);
            // Every whole pixel inside the pill, one pixel in from its edges, shows the sprite.
            int holes = 0;
            for (int y = static_cast<int>(std::ceil(rect.min.y)) + 1; y < static_cast<int>(rect.Max().y) - 1;
                 ++y) {
                for (int x = static_cast<int>(std::ceil(rect.min.x)) + 1;
                     x < static_cast<int>(rect.Max().x) - 1; ++x) {
                    holes += Near(At({x, y}), below) ? 1 : 0;
                }
            }
            EXPECT_EQ(holes, 0) << "inside " << rect.min.x << "," << rect.min.y << " " << rect.size.x << "x"
                                << rect.size.y;
        }
    }
}

}  // namespace
