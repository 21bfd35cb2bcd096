#pragma once

#include "platform/render/DrawTexture.h"
#include "platform/render/DrawTypes.h"
#include "platform/render/PixelLook.h"
#include "platform/render/SpriteImage.h"
#include "platform/ui/IdleTextures.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace engine {

class DrawTarget;

// What one rectangle of an image holds, read once from its pixels.
using PieceLook = PixelLook;

// Pieces of the UI's sprite images (the nine parts of a sliced panel, a tile, a whole icon) as
// a target that prefers copies (SDL's software renderer) draws them fastest: what each piece
// holds, and copies of a piece stretched once to the size it is shown at, so that frames copy
// pixels one to one instead of sampling the texture for every pixel. A copy is made only for a
// size shown on two frames running (opaque pieces excepted, see Wait): a panel that is being
// scaled by a tween draws as before rather than making a copy every frame. Pieces and copies not
// drawn for kKeepFrames frames are dropped, and of the copies the last frame did not draw only
// kIdleCopiesBudgetBytes stay (see DropIdleTextures): the passing sizes of a slow tween and the
// pieces of a page that closed.
class SpritePieces {
public:
    explicit SpritePieces(DrawTarget& target);
    ~SpritePieces();
    SpritePieces(const SpritePieces&) = delete;
    SpritePieces& operator=(const SpritePieces&) = delete;

    // `piece` must lie inside the image.
    const PieceLook& Look(const SpriteImage& image, const PixelRect& piece);
    // Whether a size seen for the first time waits for a second frame before it is copied.
    // An opaque piece (a background) need not: drawn otherwise, SDL stretches it through
    // intermediates of the whole size in another pixel format, dearer than making the copy.
    enum class Wait { ForASecondFrame, No };
    // The piece stretched to `width` x `height`, or nullptr when there is none (yet).
    const DrawTexture* Stretched(const SpriteImage& image, const PixelRect& piece, int width, int height,
                                 Wait wait = Wait::ForASecondFrame);

    void EndFrame();
    // Drops every piece and copy (the target is going away).
    void Abandon();

    std::size_t StretchedCount() const;

    static constexpr std::uint64_t kKeepFrames = 120;
    // Copies are given up on (drawn the slow way) rather than holding more pixels than this.
    static constexpr std::int64_t kMaxStretchedPixels = 8 * 1024 * 1024;
    static constexpr std::size_t kIdleCopiesBudgetBytes = 256u << 10;

private:
    struct Key {
        std::uint64_t image;
        PixelRect piece;
        int width;  // 0 x 0 for the piece's look
        int height;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct LookEntry {
        PieceLook look;
        std::uint64_t lastUsedFrame;
    };
    // A copy's texture is nothing until the size is seen again.
    using CopyEntry = KeptTexture;

    std::unique_ptr<DrawTexture> MakeCopy(const SpriteImage& image, const PixelRect& piece, int width,
                                          int height);

    DrawTarget& target_;
    std::unordered_map<Key, LookEntry, KeyHash> looks_;
    std::unordered_map<Key, CopyEntry, KeyHash> copies_;
    std::int64_t stretchedPixels_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
