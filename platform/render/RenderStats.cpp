/*
 * Keeps process-wide counters of draw calls and live textures. Calls gather in a running count
 * that becomes readable once the next frame begins, while texture totals follow the lifetimes of
 * `TextureTally` objects and are current at once.
 */
#include "platform/render/RenderStats.h"

#include <utility>

namespace engine {
namespace {

struct Counters {
    std::size_t callsThisFrame = 0;
    std::size_t callsLastFrame = 0;
    std::size_t textures = 0;
    std::size_t textureBytes = 0;
};

Counters& Shared() {
    static Counters counters;
    return counters;
}

}  // namespace

RenderStats RenderStats::Current() {
    const Counters& counters = Shared();
    return RenderStats{counters.callsLastFrame, counters.textures, counters.textureBytes};
}

void RenderStats::FrameBegan() {
    Counters& counters = Shared();
    // Publish before zeroing: after 40 counted calls, `Current` reports 40 until the next frame
    // begins.
    counters.callsLastFrame = counters.callsThisFrame;
    counters.callsThisFrame = 0;
}

void RenderStats::CountDrawCall() {
    ++Shared().callsThisFrame;
}

// A default-made tally also counts as one texture, of zero bytes.
TextureTally::TextureTally(std::size_t bytes) : bytes_(bytes), counted_(true) {
    ++Shared().textures;
    Shared().textureBytes += bytes;
}

TextureTally::~TextureTally() {
    Release();
}

// The count passes to the new object, so the totals don't change and the emptied source subtracts
// nothing when destroyed.
TextureTally::TextureTally(TextureTally&& other) noexcept
    : bytes_(std::exchange(other.bytes_, 0)), counted_(std::exchange(other.counted_, false)) {}

TextureTally& TextureTally::operator=(TextureTally&& other) noexcept {
    if (this != &other) {
        // This tally's own texture leaves the totals before it takes on the other's.
        Release();
        bytes_ = std::exchange(other.bytes_, 0);
        counted_ = std::exchange(other.counted_, false);
    }
    return *this;
}

void TextureTally::Release() {
    if (counted_) {
        --Shared().textures;
        Shared().textureBytes -= bytes_;
        // Prevents a second subtraction, which would wrap the unsigned totals.
        counted_ = false;
    }
}

}  // namespace engine
