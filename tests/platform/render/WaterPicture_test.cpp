// Renders bottles to an offscreen surface, saves the picture for people to look at, and checks
// the pixels where the water must be.
#include "RenderFixture.h"
#include "platform/base/AssetSource.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using rendertest::BottleLayerTops;

const Color kBackground = Color::FromBytes(24, 28, 40);
const std::array<Color, 4> kLayerColors = {Color::FromBytes(230, 40, 40), Color::FromBytes(40, 200, 70),
                                           Color::FromBytes(40, 90, 230), Color::FromBytes(240, 210, 40)};

// The glass of these pictures: 128 x 320 pixels with a tube-shaped interior and a round bottom.
std::vector<glm::vec2> InteriorPixels() {
    std::vector<glm::vec2> points{{30, 26}, {30, 270}};
    for (int i = 1; i < 12; ++i) {
        float angle = 3.14159265f - static_cast<float>(i) * 3.14159265f / 12.0f;
        points.push_back({64 + std::cos(angle) * 34, 270 + std::sin(angle) * 34});
    }
    points.push_back({98, 270});
    points.push_back({98, 26});
    return points;
}

bool InsidePixels(glm::vec2 p, const std::vector<glm::vec2>& polygon) {
    // Corners go down the left side and up the right: clockwise on screen, y down.
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        glm::vec2 a = polygon[i];
        glm::vec2 b = polygon[(i + 1) % polygon.size()];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) > 0.0f) {
            return false;
        }
    }
    return true;
}

// `inside` paints the interior, `wall` a rim a few pixels wide around it; the rest is clear.
std::shared_ptr<const Sprite> PaintedSprite(const char* name, Rgba8 inside, Rgba8 wall, float pixelsPerUnit,
                                            bool withOutline) {
    std::vector<glm::vec2> interior = InteriorPixels();
    PixelImage pixels(128, 320, PixelFormat::Rgba32);
    for (int y = 0; y < 320; ++y) {
        for (int x = 0; x < 128; ++x) {
            glm::vec2 p{x + 0.5f, y + 0.5f};
            bool in = InsidePixels(p, interior);
            bool nearWall = !in && (InsidePixels(p + glm::vec2(5, 0), interior) ||
                                    InsidePixels(p - glm::vec2(5, 0), interior) ||
                                    InsidePixels(p - glm::vec2(0, 5), interior));
            const Rgba8 c = in ? inside : nearWall ? wall : Rgba8{0, 0, 0, 0};
            std::uint8_t* pixel = pixels.Row(y) + x * 4;
            pixel[0] = c.r;
            pixel[1] = c.g;
            pixel[2] = c.b;
            pixel[3] = c.a;
        }
    }
    SpriteSettings settings;
    settings.pixelsPerUnit = pixelsPerUnit;
    if (withOutline) {
        settings.outlinePixels = interior;
    }
    return std::make_shared<const Sprite>(SpriteImage::FromPixels(std::move(pixels), name), settings);
}

struct PictureBottle {
    SceneObject* root;
    SpriteRenderer* water;
};

// A bottle as the game builds one: the water and the glass on the bottle's object, the wave and
// its mask in a group of their own.
PictureBottle AddBottle(const std::shared_ptr<const Sprite>& glass,
                        const std::shared_ptr<const Sprite>& water, const std::shared_ptr<const Sprite>& wave,
                        glm::vec2 position, float degrees, const std::vector<float>& amounts,
                        float topSpace) {
    SceneObject& root = SceneObject::Create("Bottle");
    root.GetTransform().SetPosition({position, 0.0f});
    root.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, degrees});

    SceneObject& waterObject = SceneObject::Create("Water", &root);
    auto& waterRenderer = waterObject.AddComponent<SpriteRenderer>(water);
    waterRenderer.SetMaterial(Material(Shading::Water));
    waterRenderer.SetSortingOrder(0);
    SceneObject& glassObject = SceneObject::Create("Glass", &root);
    glassObject.AddComponent<SpriteRenderer>(glass).SetSortingOrder(2);

    // Layer colours, the remaining slots filled with the top colour, as the bottle does.
    for (int k = 0; k < 4; ++k) {
        std::size_t colour = std::min<std::size_t>(static_cast<std::size_t>(k), amounts.size() - 1);
        waterRenderer.GetMaterial().SetColor(Material::LayerColorId(k), kLayerColors[colour]);
    }
    glm::mat4 placement = root.GetTransform().LocalToWorld();
    // The right-hand lip and bottom corner of the interior, in local units.
    glm::vec2 lip = water->FromPixel({98, 26}).position;
    glm::vec2 bottom = water->FromPixel({98, 304}).position;
    float capacity = 0.0f;
    for (float amount : amounts) {
        capacity += amount;
    }
    std::array<float, 4> tops =
        BottleLayerTops(placement, lip, bottom, amounts, topSpace > 0.0f ? 4.0f : capacity, topSpace);
    for (int k = 0; k < 4; ++k) {
        waterRenderer.GetMaterial().SetFloat(Material::LayerAmountId(k), tops[k]);
    }

    if (wave) {
        SceneObject& waveGroup = SceneObject::Create("WaveGroup", &root);
        SceneObject& waveObject = SceneObject::Create("Wave", &waveGroup);
        // Turned against the tilt and lifted to the surface, so it lies level on the water.
        float radians = glm::radians(-degrees);
        glm::vec2 up{-std::sin(radians) * tops[3], std::cos(radians) * tops[3]};
        waveObject.GetTransform().SetLocalPosition({up, 0.0f});
        waveObject.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -degrees});
        waveObject.GetTransform().SetLocalScale({3.0f, 0.3f, 1.0f});
        auto& waveRenderer = waveObject.AddComponent<SpriteRenderer>(wave);
        waveRenderer.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
        waveRenderer.SetColor(kLayerColors[amounts.size() - 1]);
        waveRenderer.SetSortingOrder(1);
        SceneObject& maskObject = SceneObject::Create("WaveMask", &waveGroup);
        maskObject.AddComponent<SpriteMask>(water);
    }
    return {&root, &waterRenderer};
}

bool Near(Color a, Color b) {
    auto close = [](float x, float y) { return std::abs(x - y) <= 2.5f / 255.0f; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

// The x extent of a convex polygon along the horizontal line at world y.
std::pair<float, float> SpanAt(std::span<const ClipPoint> polygon, float y) {
    float low = 1e9f;
    float high = -1e9f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        glm::vec2 a = polygon[i].position;
        glm::vec2 b = polygon[(i + 1) % polygon.size()].position;
        if ((a.y - y) * (b.y - y) > 0.0f || a.y == b.y) {
            continue;
        }
        float x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        low = std::min(low, x);
        high = std::max(high, x);
    }
    return {low, high};
}

// Which layer colour a pixel is closest to, -1 for the background.
int NearestLayer(Color seen) {
    auto distance = [seen](Color c) {
        return (seen.r - c.r) * (seen.r - c.r) + (seen.g - c.g) * (seen.g - c.g) +
               (seen.b - c.b) * (seen.b - c.b);
    };
    int nearest = -1;
    float best = distance(kBackground);
    for (int k = 0; k < 4; ++k) {
        if (distance(kLayerColors[k]) < best) {
            best = distance(kLayerColors[k]);
            nearest = k;
        }
    }
    return nearest;
}

// Checks the middle row of every layer inside the glass: exactly the layer's colour, or, behind a
// tinted glass with highlights, nearer to it than to any other layer or the background.
void ExpectLayerRows(const OffscreenCanvas& canvas, const OrthoView& view, const PictureBottle& bottle,
                     int layerCount, bool exact, const char* what) {
    const Transform& transform = bottle.water->GetTransform();
    WaterBands bands;
    std::array<float, 4> tops{};
    for (int k = 0; k < 4; ++k) {
        tops[k] = bottle.water->GetMaterial().GetFloat(Material::LayerAmountId(k));
    }
    bands.Build(bottle.water->GetSprite()->Outline(), transform.LocalToWorld(), transform.Position().y, tops);
    for (int k = 0; k < layerCount; ++k) {
        std::span<const ClipPoint> layer = bands.Layer(k);
        ASSERT_GE(layer.size(), 3u) << what << " layer " << k;
        float lowY = 1e9f, highY = -1e9f;
        for (const ClipPoint& corner : layer) {
            lowY = std::min(lowY, corner.position.y);
            highY = std::max(highY, corner.position.y);
        }
        float middle = (lowY + highY) / 2.0f;
        auto [left, right] = SpanAt(layer, middle);
        int row = static_cast<int>(view.WorldToWindow({left, middle}).y);
        int from = static_cast<int>(std::ceil(view.WorldToWindow({left, middle}).x)) + 3;
        int to = static_cast<int>(std::floor(view.WorldToWindow({right, middle}).x)) - 3;
        ASSERT_GT(to - from, 10) << what << " layer " << k << " is too narrow to check";
        int wrong = 0;
        for (int x = from; x <= to; ++x) {
            Color seen = canvas.PixelAt(x, row);
            wrong += exact ? !Near(seen, kLayerColors[k]) : NearestLayer(seen) != k;
        }
        EXPECT_EQ(wrong, 0) << what << " layer " << k << ": row " << row << ", x " << from << ".." << to;
    }
}

class WaterPictureTest : public rendertest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        canvas = OffscreenCanvas::Create({540, 960});
        ASSERT_TRUE(canvas);
        SceneObject& cameraObject = SceneObject::Create("Camera");
        cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &cameraObject.AddComponent<Camera>();
        camera->SetOrthographicSize(4.8f);  // 100 pixels per unit
        camera->SetBackgroundColor(kBackground);
    }

    std::unique_ptr<OffscreenCanvas> canvas;
    Camera* camera = nullptr;
    SceneRenderer renderer;
};

TEST_F(WaterPictureTest, UprightAndTiltedBottlesShowLevelLayers) {
    auto glass = PaintedSprite("glass", {0, 0, 0, 0}, {200, 220, 235, 200}, 100.0f, false);
    auto water = PaintedSprite("water", {255, 255, 255, 255}, {0, 0, 0, 0}, 100.0f, true);
    auto wave = rendertest::SolidSprite(128, 32, {255, 255, 255, 160}, "wave", 100.0f);
    PictureBottle upright = AddBottle(glass, water, nullptr, {-1.5f, 1.0f}, 0.0f, {1, 1, 1, 1}, 0.2f);
    // Pouring to the right, two units left in it, no head space while pouring.
    PictureBottle tilted =
        AddBottle(glass, water, wave, {1.0f, -1.5f}, -60.0f, {0.5f, 0.5f, 0.5f, 0.5f}, 0.0f);

    renderer.Render(canvas->Target());
    ASSERT_TRUE(canvas->SavePng(rendertest::TestOutputFolder() / "water_bottles.png"));

    OrthoView view = camera->View();
    ExpectLayerRows(*canvas, view, upright, 4, true, "upright");
    ExpectLayerRows(*canvas, view, tilted, 4, true, "tilted");

    // Head space of the upright bottle: inside the glass, above the water, no water colour.
    glm::vec2 headSpace = view.WorldToWindow(glm::vec2(upright.root->GetTransform().Position()) +
                                             water->FromPixel({64, 40}).position);
    Color above = canvas->PixelAt(static_cast<int>(headSpace.x), static_cast<int>(headSpace.y));
    for (Color layer : kLayerColors) {
        EXPECT_FALSE(Near(above, layer));
    }
    EXPECT_TRUE(Near(canvas->PixelAt(5, 5), kBackground));
    EXPECT_TRUE(Near(canvas->PixelAt(270, 900), kBackground));
}

TEST_F(WaterPictureTest, GeneratedSkinDrawsItsWater) {
    auto manifest = AssetSource::Current().Read("Sprites/manifest.json");
    if (!manifest) {
        GTEST_SKIP() << "no generated sprites in the asset roots";
    }
    auto glass = SpriteCache::Load("Sprites/bottles/skin_0");
    auto water = SpriteCache::Load("Sprites/bottles/water_mask");
    auto wave = SpriteCache::Load("Sprites/bottles/wave");
    ASSERT_TRUE(glass && water && wave);
    ASSERT_TRUE(water->HasOutline()) << "the water sprite's glass interior comes from the manifest";
    camera->SetOrthographicSize(2.0f);  // 240 pixels per unit: the 180 px/unit skins a little larger
    PictureBottle upright = AddBottle(glass, water, nullptr, {-0.6f, 0.3f}, 0.0f, {1, 1, 1, 1}, 0.2f);
    PictureBottle tilted =
        AddBottle(glass, water, wave, {0.2f, -0.6f}, -60.0f, {0.5f, 0.5f, 0.5f, 0.5f}, 0.0f);

    renderer.Render(canvas->Target());
    ASSERT_TRUE(canvas->SavePng(rendertest::TestOutputFolder() / "water_generated_skin.png"));
    OrthoView view = camera->View();
    ExpectLayerRows(*canvas, view, upright, 4, false, "upright");
    ExpectLayerRows(*canvas, view, tilted, 4, false, "tilted");
}

}  // namespace
}  // namespace engine
