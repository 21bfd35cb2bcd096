#pragma once

#include "platform/core/Runtime.h"
#include "platform/render/DrawTarget.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteCache.h"

#include <gtest/gtest.h>
#include <glm/mat4x4.hpp>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace rendertest {

inline constexpr double kFrame = 1.0 / 60;

// Every test starts from an empty world and leaves one behind.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Shutdown();
        engine::SpriteCache::Clear();
    }
    void TearDown() override {
        engine::Runtime::Shutdown();
        engine::SpriteCache::Clear();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Runtime::RunFrame(kFrame);
        }
    }
};

// Sets the pixels of rows [top, bottom) of an RGBA image to `color`.
inline void FillRows(engine::PixelImage& pixels, int top, int bottom, engine::Rgba8 color) {
    for (int y = top; y < bottom; ++y) {
        std::uint8_t* row = pixels.Row(y);
        for (int x = 0; x < pixels.width; ++x) {
            row[x * 4 + 0] = color.r;
            row[x * 4 + 1] = color.g;
            row[x * 4 + 2] = color.b;
            row[x * 4 + 3] = color.a;
        }
    }
}

// RGBA pixels of one colour.
inline engine::PixelImage SolidPixels(int width, int height, engine::Rgba8 color) {
    engine::PixelImage pixels(width, height, engine::PixelFormat::Rgba32);
    FillRows(pixels, 0, height, color);
    return pixels;
}

// An image of one colour, `name` for telling draw calls apart.
inline std::shared_ptr<const engine::SpriteImage> SolidImage(int width, int height, engine::Rgba8 color,
                                                             std::string name = "solid") {
    return engine::SpriteImage::FromPixels(SolidPixels(width, height, color), std::move(name));
}

inline std::shared_ptr<const engine::Sprite> SolidSprite(int width, int height, engine::Rgba8 color,
                                                         std::string name = "solid",
                                                         float pixelsPerUnit = 100.0f,
                                                         std::vector<glm::vec2> outline = {}) {
    engine::SpriteSettings settings;
    settings.pixelsPerUnit = pixelsPerUnit;
    settings.outlinePixels = std::move(outline);
    return std::make_shared<const engine::Sprite>(SolidImage(width, height, color, std::move(name)),
                                                  settings);
}

// Keeps every draw call: which image, and the triangles' corners in window pixels.
class RecordingTarget final : public engine::DrawTarget {
public:
    struct Call {
        std::string image;
        std::vector<engine::DrawVertex> corners;  // three per triangle
    };

    explicit RecordingTarget(glm::ivec2 size) : size_(size) {}
    glm::ivec2 PixelSize() const override { return size_; }
    void Clear(engine::Color) override { calls.clear(); }
    void DrawTriangles(const engine::SpriteImage* image, std::span<const engine::DrawVertex> vertices,
                       std::span<const int> indices) override {
        Call call{image ? image->Name() : std::string("flat"), {}};
        for (int index : indices) {
            call.corners.push_back(vertices[static_cast<std::size_t>(index)]);
        }
        calls.push_back(std::move(call));
    }

    // The scene draws through DrawTriangles alone.
    std::unique_ptr<engine::DrawTexture> MakeTexture(const engine::PixelView&,
                                                     engine::TextureSampling) override {
        return nullptr;
    }
    void DrawGeometry(const engine::DrawTexture*, std::span<const engine::DrawVertex>,
                      std::span<const int>) override {}
    void Copy(const engine::DrawTexture&, const engine::PixelRect*, const engine::PixelRect&, engine::Rgba8,
              bool) override {}
    void Fill(const engine::PixelRect&, engine::Rgba8) override {}
    void SetClip(const std::optional<engine::PixelRect>&) override {}
    std::optional<engine::PixelRect> Clip() const override { return std::nullopt; }
    bool PrefersCopies() const override { return false; }

    std::vector<std::string> ImageOrder() const {
        std::vector<std::string> order;
        for (const Call& call : calls) {
            order.push_back(call.image);
        }
        return order;
    }

    std::vector<Call> calls;

private:
    glm::ivec2 size_;
};

// The tops of up to four layers as the bottle computes them: between the world heights of the
// pouring side's bottom corner and lip (local points), leaving `topSpace` of that height free
// above a full bottle; relative to the bottle's world y.
inline std::array<float, 4> BottleLayerTops(const glm::mat4& placement, glm::vec2 lipLocal,
                                            glm::vec2 bottomLocal, const std::vector<float>& amounts,
                                            float capacity, float topSpace) {
    float centre = placement[3].y;
    float top = (placement * glm::vec4(lipLocal, 0.0f, 1.0f)).y;
    float bottom = (placement * glm::vec4(bottomLocal, 0.0f, 1.0f)).y;
    float height = top - bottom;
    float usable = height * (1.0f - topSpace);
    float base = (top + bottom) / 2.0f - centre - height * topSpace / 2.0f;
    std::array<float, 4> tops{};
    float level = base - usable / 2.0f;
    float sum = 0.0f;
    for (std::size_t k = 0; k < 4; ++k) {
        if (k < amounts.size()) {
            sum += amounts[k];
            level = base + usable * (sum / capacity - 0.5f);
        }
        tops[k] = level;
    }
    return tops;
}

// Where tests leave files for people to look at.
inline std::filesystem::path TestOutputFolder() {
    return std::filesystem::path(WATERSORT_BINARY_DIR) / "test-output" / "render";
}

}  // namespace rendertest
