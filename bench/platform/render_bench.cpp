#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/NullDrawTarget.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using engine::Color;
using engine::Material;
using engine::SceneObject;
using engine::SpriteRenderer;

// The generated bottle art when the build made it, else plain stand-ins of the same size.
std::shared_ptr<const engine::Sprite> BottleSprite(const char* path, int width, int height, SDL_Color fill) {
    if (auto sprite = engine::SpriteCache::Load(path)) {
        return sprite;
    }
    engine::SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, fill.r, fill.g, fill.b, fill.a));
    engine::SpriteSettings settings;
    settings.pixelsPerUnit = 180.0f;
    settings.outlinePixels = {{30, 26}, {30, 304}, {98, 304}, {98, 26}};
    return std::make_shared<const engine::Sprite>(engine::SpriteImage::FromSurface(std::move(surface), path),
                                                  settings);
}

struct BenchBottle {
    SceneObject* root;
    SpriteRenderer* water;
    bool pouring;
};

// Fourteen bottles in two rows of seven, as the board lays out its largest level: glass, four
// layers of water, bubbles under a mask that follows the water height, and on the two pouring
// bottles a wave clipped to the glass.
class BenchBoard {
public:
    BenchBoard() {
        engine::Runtime::Shutdown();
        engine::Log::SetStandardErrorEnabled(false);
        auto glass = BottleSprite("Sprites/bottles/skin_0", 128, 320, {200, 220, 235, 90});
        auto water = BottleSprite("Sprites/bottles/water_mask", 128, 320, {255, 255, 255, 255});
        auto wave = BottleSprite("Sprites/bottles/wave", 128, 32, {255, 255, 255, 160});
        auto bubble = BottleSprite("Sprites/effects/bubble", 32, 32, {255, 255, 255, 120});
        engine::Log::SetStandardErrorEnabled(true);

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
            float gap = (1080.0f - 90.0f * 7.0f) / 8.0f;
            glm::vec3 screen{gap + 45.0f + column * (gap + 90.0f),
                             row == 0 ? 1920.0f * 0.62f : 1920.0f * 0.3f, 0};
            glm::vec3 world = camera.ScreenToWorldPoint(screen);
            SceneObject& root = SceneObject::Create("Bottle");
            root.GetTransform().SetPosition({world.x, world.y, 0.0f});
            root.GetTransform().SetLocalScale({1.6f, 1.6f, 1.0f});

            SceneObject& waterObject = SceneObject::Create("Water", &root);
            auto& waterRenderer = waterObject.AddComponent<SpriteRenderer>(water);
            waterRenderer.SetMaterial(Material(engine::Shading::Water));
            for (int k = 0; k < 4; ++k) {
                waterRenderer.GetMaterial().SetColor(Material::LayerColorId(k), palette[(i + k) % 4]);
            }
            SceneObject::Create("Glass", &root).AddComponent<SpriteRenderer>(glass).SetSortingOrder(3);

            SceneObject& bubbles = SceneObject::Create("Bubbles", &root);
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
    ~BenchBoard() { engine::Runtime::Shutdown(); }

    // What the bottles do each frame: the pouring ones tilt further and their heights follow.
    void Step(float phase) {
        for (BenchBottle& bottle : bottles_) {
            float tilt = bottle.pouring ? -60.0f - 10.0f * std::sin(phase) : 0.0f;
            bottle.root->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, tilt});
            glm::mat4 placement = bottle.root->GetTransform().LocalToWorld();
            float centre = placement[3].y;
            glm::vec2 lip = bottle.water->GetSprite()->FromPixel({98, 26}).position;
            glm::vec2 foot = bottle.water->GetSprite()->FromPixel({98, 304}).position;
            float top = (placement * glm::vec4(lip, 0.0f, 1.0f)).y;
            float bottom = (placement * glm::vec4(foot, 0.0f, 1.0f)).y;
            float space = bottle.pouring ? 0.0f : 0.2f;
            float height = top - bottom;
            float usable = height * (1.0f - space);
            float base = (top + bottom) / 2.0f - centre - height * space / 2.0f;
            for (int k = 0; k < 4; ++k) {
                float level = base + usable * ((k + 1) / 4.0f - 0.5f);
                bottle.water->GetMaterial().SetFloat(Material::LayerAmountId(k), level);
            }
            if (SceneObject* mask = bottle.root->Find("Bubbles/BubbleMask")) {
                mask->GetTransform().SetLocalScale({1.0f, 0.8f + 0.1f * std::sin(phase), 1.0f});
            }
        }
    }

private:
    std::vector<BenchBottle> bottles_;
};

template <typename Target>
void RenderFrames(benchmark::State& state, Target& target) {
    BenchBoard board;
    engine::SceneRenderer renderer;
    // One whole tilt cycle first, so buffers and textures have reached their steady size.
    float phase = 0.0f;
    for (int i = 0; i < 130; ++i) {
        phase += 0.05f;
        board.Step(phase);
        renderer.Render(target);
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        phase += 0.05f;
        board.Step(phase);
        bench::AllocationScope scope;
        renderer.Render(target);
        allocations += scope.Allocations();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["triangles"] = static_cast<double>(renderer.LastFrame().triangles);
    state.counters["draw_calls"] = static_cast<double>(renderer.LastFrame().drawCalls);
}

// One frame of the largest board drawn by SDL's software renderer at phone resolution.
void BM_RenderOffscreen1080x1920_14Bottles(benchmark::State& state) {
    auto canvas = engine::OffscreenCanvas::Create({1080, 1920});
    if (!canvas) {
        state.SkipWithError("no offscreen canvas");
        return;
    }
    RenderFrames(state, canvas->Target());
    SDL_RenderFlush(canvas->Renderer());
}
BENCHMARK(BM_RenderOffscreen1080x1920_14Bottles)->Unit(benchmark::kMillisecond);

// The same frame with nothing drawn: sorting, masks, clipping and triangulation only.
void BM_RenderNull1080x1920_14Bottles(benchmark::State& state) {
    engine::NullDrawTarget target({1080, 1920});
    RenderFrames(state, target);
}
BENCHMARK(BM_RenderNull1080x1920_14Bottles)->Unit(benchmark::kMicrosecond);

}  // namespace
