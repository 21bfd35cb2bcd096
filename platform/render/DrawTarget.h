#pragma once

#include "platform/render/Color.h"
#include "platform/render/DrawTexture.h"
#include "platform/render/DrawTypes.h"
#include "platform/render/Pixels.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace engine {

class SpriteImage;

// Where frames are drawn: the window, an offscreen surface or nothing at all. The scene, the UI
// and the debug console all draw through it, so a port replaces the back-ends and nothing above.
class DrawTarget {
public:
    virtual ~DrawTarget() = default;
    DrawTarget(const DrawTarget&) = delete;
    DrawTarget& operator=(const DrawTarget&) = delete;

    virtual glm::ivec2 PixelSize() const = 0;
    virtual void Clear(Color color) = 0;

    // The scene's indexed triangles: `image` textures them (nullptr: flat colour). The target may
    // draw some of them another way that shows the same picture (a quad showing a whole image
    // upright as a copy of it).
    virtual void DrawTriangles(const SpriteImage* image, std::span<const DrawVertex> vertices,
                               std::span<const int> indices) = 0;

    // The UI and the console draw with the calls below: exactly as asked, blended over what is
    // there, inside the clip rectangle.

    // Nothing (with a log line) when the target cannot make it.
    virtual std::unique_ptr<DrawTexture> MakeTexture(const PixelView& pixels, TextureSampling sampling) = 0;
    // A `width` x `height` texture whose Rgba32 pixels `fill` writes (false: it could not, and
    // there is no texture); `opacity` says whether they will all be opaque. A target whose
    // textures lie in memory it can reach has them written in place; by default they are written
    // into pixels of their own first and then copied.
    using PixelFill = std::function<bool(const PixelSpan&)>;
    virtual std::unique_ptr<DrawTexture> MakeFilledTexture(int width, int height, TextureSampling sampling,
                                                           TextureOpacity opacity, const PixelFill& fill);
    // Indexed triangles; `texture` nullptr draws them in their colours alone.
    virtual void DrawGeometry(const DrawTexture* texture, std::span<const DrawVertex> vertices,
                              std::span<const int> indices) = 0;
    // A rectangle of the texture (`from` nullptr: all of it) stretched onto `to`, tinted. With
    // `replace` its pixels overwrite what is below instead of blending (opaque pieces).
    virtual void Copy(const DrawTexture& texture, const PixelRect* from, const PixelRect& to, Rgba8 tint,
                      bool replace) = 0;
    // An opaque colour overwrites what is below; a see-through one blends.
    virtual void Fill(const PixelRect& rect, Rgba8 color) = 0;
    // Nothing means the whole target.
    virtual void SetClip(const std::optional<PixelRect>& clip) = 0;
    virtual std::optional<PixelRect> Clip() const = 0;

    // Whether whole-pixel copies and fills cost far less than triangles here (SDL's software
    // renderer): the UI then draws its upright pieces that way.
    virtual bool PrefersCopies() const = 0;

    // Different for every target ever made, so caches of textures notice a new target even when
    // it took the place in memory of an old one.
    std::uint64_t Identity() const { return identity_; }

protected:
    DrawTarget();

private:
    std::uint64_t identity_;
};

}  // namespace engine
