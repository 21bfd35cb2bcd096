/*
 * Numbers each target and supplies the default filled texture, which is written to a temporary
 * image and then handed to MakeTexture.
 */
#include "platform/render/DrawTarget.h"

#include <atomic>

namespace engine {

DrawTarget::DrawTarget() {
    // The atomic counter keeps numbers distinct even when targets are constructed on several
    // threads.
    static std::atomic<std::uint64_t> next{1};
    identity_ = next++;
}

std::unique_ptr<DrawTexture> DrawTarget::MakeFilledTexture(int width, int height, TextureSampling sampling,
                                                           TextureOpacity /*opacity*/,
                                                           const PixelFill& fill) {
    PixelImage pixels(width, height, PixelFormat::Rgba32);
    if (!fill(PixelSpan{pixels.bytes.data(), width, height, pixels.Pitch(), PixelFormat::Rgba32})) {
        return nullptr;
    }
    return MakeTexture(pixels.View(), sampling);
}

}  // namespace engine
