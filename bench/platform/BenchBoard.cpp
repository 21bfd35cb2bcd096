/*
 * Builds a fixed scene of a camera and fourteen bottles, then animates it from a single phase
 * value, so equal phases give equal frames. The constructor creates the object trees and keeps
 * plain pointers to each bottle's root and water renderer; Step uses them to set the tilt, the
 * water heights and the bubble mask. The scene owns those objects, so a board may be stepped only
 * while the runtime it was built in still holds them. The constructor ends with a Step of its own,
 * which gives the water its heights before the first draw.
 */
#include "bench/platform/BenchBoard.h"

#include <array>
#include <cmath>
#include <memory>

#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawTypes.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteMask.h"

namespace bench {
namespace {

using engine::Color;
using engine::Material;
using engine::SceneObject;
using engine::SpriteRenderer;

// The generated bottle art when the build made it, else plain stand-ins of the same size.
std::shared_ptr<const engine::Sprite> BottleSprite(const char* path, int width, int height,
                                                   engine::Rgba8 fill) {
    // A null result means the art is not there, and the code below paints a plain sprite instead.
    if (auto sprite = engine::SpriteCache::Load(path)) {
        return sprite;
    }
    engine::PixelImage pixels(width, height, engine::PixelFormat::Rgba32);
    // Four bytes make one pixel, so a 128 x 320 sprite takes 40960 passes.
    for (std::size_t at = 0; at < pixels.bytes.size(); at += 4) {
        pixels.bytes[at + 0] = fill.r;
        pixels.bytes[at + 1] = fill.g;
        pixels.bytes[at + 2] = fill.b;
        pixels.bytes[at + 3] = fill.a;
    }
    engine::SpriteSettings settings;
    settings.pixelsPerUnit = 180.0f;
    // The corners use the bottle art's pixel coordinates, y counted downwards; Step measures the
    // water between the two at x = 98.
    settings.outlinePixels = {{30, 26}, {30, 304}, {98, 304}, {98, 26}};
    return std::make_shared<const engine::Sprite>(engine::SpriteImage::FromPixels(std::move(pixels), path),
                                                  settings);
}

}  // namespace

BenchBoard::BenchBoard() {
    // Keeps standard error quiet while the sprites are looked up, since BottleSprite copes with
    // absent art.
    engine::Log::SetStandardErrorEnabled(false);
    auto glass = BottleSprite("Sprites/bottles/skin_0", 128, 320, {200, 220, 235, 90});
    auto water = BottleSprite("Sprites/bottles/water_mask", 128, 320, {255, 255, 255, 255});
    auto wave = BottleSprite("Sprites/bottles/wave", 128, 32, {255, 255, 255, 160});
    auto bubble = BottleSprite("Sprites/effects/bubble", 32, 32, {255, 255, 255, 120});
    engine::Log::SetStandardErrorEnabled(true);

    // The camera and the screen size come before the bottles because the loop below converts
    // screen positions through this camera.
    SceneObject& cameraObject = SceneObject::Create("Camera");
    cameraObject.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(7.8f);
    camera.SetBackgroundColor(Color::FromBytes(24, 28, 40));
    engine::Camera::SetScreenSize({1080, 1920});

    const std::array<Color, 4> palette = {Color::FromBytes(230, 40, 40), Color::FromBytes(40, 200, 70),
                                          Color::FromBytes(40, 90, 230), Color::FromBytes(240, 210, 40)};
    for (int i = 0; i < 14; ++i) {
        int row = i / 7;
        int column = i % 7;
        // Seven bottles 90 pixels wide leave 450 pixels for eight gaps of 56.25. The first centre
        // lies at 101.25 and the last at 978.75, equally far from both edges.
        float gap = (1080.0f - 90.0f * 7.0f) / 8.0f;
        glm::vec3 screen{gap + 45.0f + column * (gap + 90.0f), row == 0 ? 1920.0f * 0.62f : 1920.0f * 0.3f,
                         0};
        glm::vec3 world = camera.ScreenToWorldPoint(screen);
        SceneObject& root = SceneObject::Create("Bottle");
        // Only x and y are taken from the conversion; z is set to 0 so that all bottles share one
        // plane.
        root.GetTransform().SetPosition({world.x, world.y, 0.0f});
        root.GetTransform().SetLocalScale({1.6f, 1.6f, 1.0f});

        SceneObject& waterObject = SceneObject::Create("Water", &root);
        auto& waterRenderer = waterObject.AddComponent<SpriteRenderer>(water);
        // The material must be in place before the colours, which are set on the renderer's
        // current material and would be lost with it.
        waterRenderer.SetMaterial(Material(engine::Shading::Water));
        for (int k = 0; k < 4; ++k) {
            // Each bottle starts one colour further on: bottle 0 has palette entries 0, 1, 2, 3
            // from the bottom, bottle 1 has 1, 2, 3, 0.
            waterRenderer.GetMaterial().SetColor(Material::LayerColorId(k), palette[(i + k) % 4]);
        }
        // The highest order in the bottle puts the glass over the bubbles at 1 and the wave at 2.
        SceneObject::Create("Glass", &root).AddComponent<SpriteRenderer>(glass).SetSortingOrder(3);

        SceneObject& bubbles = SceneObject::Create("Bubbles", &root);
        // Step finds this object by the path Bubbles/BubbleMask and passes over a missing one, so
        // a changed name would stop its movement without an error.
        SceneObject& bubbleMask = SceneObject::Create("BubbleMask", &bubbles);
        bubbleMask.AddComponent<engine::SpriteMask>(water);
        for (int b = 0; b < 3; ++b) {
            SceneObject& dot = SceneObject::Create("Bubble", &bubbles);
            // Small rising dots inside the water column.
            dot.GetTransform().SetLocalPosition({-0.08f + 0.08f * b, -0.5f + 0.3f * b, 0.0f});
            dot.GetTransform().SetLocalScale({0.35f, 0.35f, 1.0f});
            auto& dotRenderer = dot.AddComponent<SpriteRenderer>(bubble);
            dotRenderer.SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
            dotRenderer.SetSortingOrder(1);
        }

        // Indices 3 and 10 are the middle bottles of the two rows.
        bool pouring = i == 3 || i == 10;
        if (pouring) {
            SceneObject& waveGroup = SceneObject::Create("WaveGroup", &root);
            SceneObject& waveObject = SceneObject::Create("Wave", &waveGroup);
            auto& waveRenderer = waveObject.AddComponent<SpriteRenderer>(wave);
            waveRenderer.SetMaskInteraction(engine::MaskInteraction::VisibleInsideMask);
            waveRenderer.SetSortingOrder(2);
            SceneObject::Create("WaveMask", &waveGroup).AddComponent<engine::SpriteMask>(water);
        }
        bottles_.push_back({&root, &waterRenderer, pouring});
    }
    Step(0.0f);
}

void BenchBoard::Step(float phase) {
    for (Bottle& bottle : bottles_) {
        // Swings between -50 and -70 degrees, starting from -60 at phase 0; the other bottles stay
        // upright.
        float tilt = bottle.pouring ? -60.0f - 10.0f * std::sin(phase) : 0.0f;
        bottle.root->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, tilt});
        // Read after the rotation is set, because the heights below must belong to this frame's
        // tilt.
        glm::mat4 placement = bottle.root->GetTransform().LocalToWorld();
        float centre = placement[3].y;
        // Lip and foot are the two ends of the glass's right side. Their world heights follow the
        // tilt: at -60 degrees they lie half as far apart vertically as in an upright bottle.
        glm::vec2 lip = bottle.water->GetSprite()->FromPixel({98, 26}).position;
        glm::vec2 foot = bottle.water->GetSprite()->FromPixel({98, 304}).position;
        float top = (placement * glm::vec4(lip, 0.0f, 1.0f)).y;
        float bottom = (placement * glm::vec4(foot, 0.0f, 1.0f)).y;
        float space = bottle.pouring ? 0.0f : 0.2f;
        float height = top - bottom;
        float usable = height * (1.0f - space);
        // Heights count from the bottle's origin in world units. The shift down by half the empty
        // space puts all of that space at the top.
        float base = (top + bottom) / 2.0f - centre - height * space / 2.0f;
        for (int k = 0; k < 4; ++k) {
            // Upper edge of layer k. With height h and the origin midway, an upright bottle gets
            // -0.3h, -0.1h, 0.1h and 0.3h, which leaves the top fifth empty; a pouring one gets
            // -0.25h, 0, 0.25h and 0.5h, right up to the lip.
            float level = base + usable * ((k + 1) / 4.0f - 0.5f);
            bottle.water->GetMaterial().SetFloat(Material::LayerAmountId(k), level);
        }
        if (SceneObject* mask = bottle.root->Find("Bubbles/BubbleMask")) {
            // The mask's height moves between 0.7 and 0.9 of its full size, in upright and pouring
            // bottles alike.
            mask->GetTransform().SetLocalScale({1.0f, 0.8f + 0.1f * std::sin(phase), 1.0f});
        }
    }
}

}  // namespace bench
