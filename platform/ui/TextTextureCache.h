#pragma once

#include "platform/render/DrawTexture.h"
#include "platform/ui/FontSet.h"
#include "platform/ui/TextLayout.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// A laid-out block of text drawn in white: labels tint it with the texture's colour and alpha
// modulation, so colour changes and fades never render the text again.
struct TextTexture {
    std::unique_ptr<DrawTexture> texture;
    glm::vec2 size{0.0f, 0.0f};
    std::uint64_t lastUsedFrame = 0;
};

struct TextRequest {
    std::string_view text;
    int pixelSize = 16;
    int wrapWidth = 0;                                // pixels; 0 = only explicit line breaks
    TextAlignment alignment = TextAlignment::Center;  // only its horizontal side matters here
};

class DrawTarget;

// Text textures of one draw target, kept while they are drawn. A counter that changes every
// second leaves its old texts behind; they are dropped after kKeepFrames frames without use.
class TextTextureCache {
public:
    TextTextureCache(DrawTarget& target, FontSet& fonts);

    // The texture for the request, rendered on first use; nullptr for empty text or no font.
    const TextTexture* Get(const TextRequest& request);
    // Lays out without rendering (what Get would draw), at the same pixel size.
    TextBlock LayOut(const TextRequest& request);

    void EndFrame();
    // Drops every texture (the target is going away).
    void Abandon();

    std::size_t CachedCount() const { return entries_.size(); }
    // Textures rendered since the cache was made: steady frames must not add to it.
    std::uint64_t RenderedCount() const { return renderedCount_; }

    static constexpr std::uint64_t kKeepFrames = 180;

private:
    struct Key {
        int pixelSize;
        int wrapWidth;
        int side;
        std::string text;
    };
    struct KeyView {
        int pixelSize;
        int wrapWidth;
        int side;
        std::string_view text;
    };
    struct KeyOrder {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            if (a.pixelSize != b.pixelSize) {
                return a.pixelSize < b.pixelSize;
            }
            if (a.wrapWidth != b.wrapWidth) {
                return a.wrapWidth < b.wrapWidth;
            }
            if (a.side != b.side) {
                return a.side < b.side;
            }
            return std::string_view(a.text) < std::string_view(b.text);
        }
    };

    TextTexture Render(const TextRequest& request);

    DrawTarget& target_;
    FontSet& fonts_;
    std::map<Key, TextTexture, KeyOrder> entries_;
    std::uint64_t frame_ = 0;
    std::uint64_t renderedCount_ = 0;
};

}  // namespace engine
