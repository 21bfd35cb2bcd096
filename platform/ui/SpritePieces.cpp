/*
 * Caches two things about rectangles of sprite images: the facts read from their pixels, and
 * textures of them stretched to one shown size. Both maps use the same key, and frame_ stamps each
 * use. Stretched decides when a copy is due and hands the work to MakeCopy, which asks Look
 * whether the piece is opaque. EndFrame has to run once per frame, since it moves frame_ on and
 * ages entries out. stretchedPixels_ must equal the pixels of the textures held, so code that adds
 * or drops one must adjust it.
 */
#include "platform/ui/SpritePieces.h"

#include "platform/render/DrawTarget.h"
#include "platform/render/ImageStretch.h"
#include "platform/render/PixelLook.h"

#include <cstddef>

namespace engine {
namespace {

// The piece's pixels, as a view into the image's.
PixelView PieceOf(const PixelView& pixels, const PixelRect& piece) {
    // Borrows the image's memory. The pitch stays the image's, so rows step correctly: with pitch
    // 400, a piece at (2, 3) starts at byte 3 * 400 + 2 * 4 = 1208.
    return PixelView{pixels.data + static_cast<std::ptrdiff_t>(piece.y) * pixels.pitch + piece.x * 4, piece.w,
                     piece.h, pixels.pitch, pixels.format};
}

}  // namespace

std::size_t SpritePieces::KeyHash::operator()(const Key& key) const {
    std::uint64_t h = key.image * 0x9E3779B97F4A7C15ull;
    for (int part : {key.piece.x, key.piece.y, key.piece.w, key.piece.h, key.width, key.height}) {
        h = (h ^ static_cast<std::uint32_t>(part)) * 0x100000001B3ull;
    }
    // Multiplying carries bits only upwards, so the high half is folded back into the low bits.
    return static_cast<std::size_t>(h ^ (h >> 29));
}

SpritePieces::SpritePieces(DrawTarget& target) : target_(target) {}

SpritePieces::~SpritePieces() = default;

const PieceLook& SpritePieces::Look(const SpriteImage& image, const PixelRect& piece) {
    const Key key{image.Identity(), piece, 0, 0};
    // The returned reference survives later insertions, but not the entry's removal in EndFrame or
    // Abandon.
    auto found = looks_.find(key);
    if (found == looks_.end()) {
        found = looks_.emplace(key, LookEntry{ReadPixelLook(PieceOf(image.Pixels()->View(), piece)), frame_})
                    .first;
    }
    found->second.lastUsedFrame = frame_;
    return found->second.look;
}

const DrawTexture* SpritePieces::Stretched(const SpriteImage& image, const PixelRect& piece, int width,
                                           int height, Wait wait) {
    const Key key{image.Identity(), piece, width, height};
    auto found = copies_.find(key);
    if (found == copies_.end()) {
        // The first sighting is recorded without a texture, so the next frame can recognise the
        // size.
        found = copies_.emplace(key, CopyEntry{nullptr, frame_, false}).first;
        if (wait == Wait::ForASecondFrame) {
            return nullptr;
        }
    }
    CopyEntry& entry = found->second;
    // First seen in frame 10, a size is due in frame 11 (10 + 1 == 11), but not on a second call
    // within frame 10. An entry that once had a copy is due at once.
    const bool due = entry.made || entry.lastUsedFrame + 1 == frame_ || wait == Wait::No;
    if (!entry.texture && due) {
        entry.texture = MakeCopy(image, piece, width, height);
        entry.made = entry.made || entry.texture != nullptr;
    }
    // Stamped only after the test above, which needs the previous use.
    entry.lastUsedFrame = frame_;
    return entry.texture.get();
}

std::unique_ptr<DrawTexture> SpritePieces::MakeCopy(const SpriteImage& image, const PixelRect& piece,
                                                    int width, int height) {
    const std::int64_t pixels = static_cast<std::int64_t>(width) * height;
    // The limit is 8,388,608 pixels: four 1920 x 1080 copies (2,073,600 each) fit, a fifth is
    // refused.
    if (stretchedPixels_ + pixels > kMaxStretchedPixels) {
        return nullptr;
    }
    // Shown at exactly its size, so sampling never blends.
    const TextureOpacity opacity =
        Look(image, piece).opaque ? TextureOpacity::Opaque : TextureOpacity::SeeThrough;
    std::unique_ptr<DrawTexture> texture = target_.MakeFilledTexture(
        width, height, TextureSampling::Nearest, opacity,
        [&](const PixelSpan& into) { return StretchPieceInto(image, piece, into); });
    if (texture) {
        stretchedPixels_ += pixels;
    }
    return texture;
}

void SpritePieces::EndFrame() {
    // Advanced first, so an entry last used in frame 10 goes when frame_ reaches 131.
    ++frame_;
    std::erase_if(looks_,
                  [&](const auto& entry) { return frame_ - entry.second.lastUsedFrame > kKeepFrames; });
    DropIdleTextures(copies_, frame_, kKeepFrames, kIdleCopiesBudgetBytes,
                     [&](const Key& key, const CopyEntry& copy) {
                         // Entries still waiting for a texture were never counted.
                         if (copy.texture) {
                             stretchedPixels_ -= static_cast<std::int64_t>(key.width) * key.height;
                         }
                     });
}

void SpritePieces::Abandon() {
    looks_.clear();
    copies_.clear();
    // Clearing the map bypasses the callback in EndFrame, so the count is reset by hand.
    stretchedPixels_ = 0;
}

std::size_t SpritePieces::StretchedCount() const {
    std::size_t count = 0;
    for (const auto& [key, entry] : copies_) {
        count += entry.texture ? 1 : 0;
    }
    return count;
}

}  // namespace engine
