#pragma once

#include <cstddef>

namespace engine {

// What the renderer did and holds, for the testers' performance monitor.
struct RenderStats {
    std::size_t drawCalls = 0;  // calls into the graphics back-end during the last whole frame
    std::size_t textures = 0;   // textures alive now
    std::size_t textureBytes = 0;

    static RenderStats Current();

    // A frame of the display begins (the display calls it); a back-end made one call.
    static void FrameBegan();
    static void CountDrawCall();
};

// Counts one texture of `bytes` for as long as it lives; a back-end keeps one beside each of its
// textures.
class TextureTally {
public:
    explicit TextureTally(std::size_t bytes = 0);
    ~TextureTally();
    TextureTally(TextureTally&& other) noexcept;
    TextureTally& operator=(TextureTally&& other) noexcept;
    TextureTally(const TextureTally&) = delete;
    TextureTally& operator=(const TextureTally&) = delete;

private:
    void Release();
    std::size_t bytes_ = 0;
    bool counted_ = false;
};

}  // namespace engine
