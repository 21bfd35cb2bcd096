/*
 * Describes the finished sprites and clips as JSON for whoever loads the files. Both functions
 * walk their collection in order, build one entry per item and wrap the list in an object with the
 * facts common to all of them. The ordered JSON type keeps keys in the order they are added, so
 * the same input gives the same text.
 */
#include "tools/assetgen/Manifest.h"

#include <cmath>

namespace assetgen {
namespace {

// Pivots are stored with four decimals so the text stays the same on every platform.
double Rounded(float v) {
    // For example 54 / 128 = 0.421875 becomes 0.4219. The value is widened to double first so that
    // scaling and division do not add float errors.
    return std::round(static_cast<double>(v) * 10000.0) / 10000.0;
}

}  // namespace

nlohmann::ordered_json SpriteManifest(const SpriteSet& sprites) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Sprite& sprite : sprites.All()) {
        nlohmann::ordered_json entry{
            {"name", sprite.name},
            {"group", sprite.group},
            {"path", sprite.Path()},
            {"width", sprite.canvas.Width()},
            {"height", sprite.canvas.Height()},
            {"pivot", {{"x", Rounded(sprite.pivot.x)}, {"y", Rounded(sprite.pivot.y)}}},
        };
        // Optional values that are not set leave their key out altogether, so a reader has to cope
        // with its absence.
        if (sprite.pixelsPerUnit) {
            entry["pixelsPerUnit"] = *sprite.pixelsPerUnit;
        }
        if (sprite.border) {
            entry["border"] = {{"left", sprite.border->left},
                               {"bottom", sprite.border->bottom},
                               {"right", sprite.border->right},
                               {"top", sprite.border->top}};
        }
        // The extra fields come last, and one that has the name of a key above replaces that key's
        // value.
        for (const auto& [key, value] : sprite.extra.items()) {
            entry[key] = value;
        }
        list.push_back(std::move(entry));
    }
    return {
        {"coordinates",
         "pixels from the top-left corner of the sprite, y down; pivot as fractions of width and height from "
         "the "
         "top-left corner"},
        {"sprites", std::move(list)},
    };
}

nlohmann::ordered_json AudioManifest(const std::vector<NamedClip>& clips) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const NamedClip& named : clips) {
        // The duration is the sample count divided by the rate, in seconds with four decimals;
        // `samples` holds the exact length.
        list.push_back({
            {"name", named.name},
            {"path", "Audio/" + named.name + ".wav"},
            {"samples", named.clip.samples.size()},
            {"duration",
             std::round(static_cast<double>(named.clip.samples.size()) / kSampleRate * 10000.0) / 10000.0},
            {"loop", named.loops},
        });
    }
    // Channels and sample width are fixed here and not read from the clips, so they have to agree
    // with what SaveWav writes.
    return {
        {"sampleRate", kSampleRate},
        {"channels", 1},
        {"bitsPerSample", 16},
        {"clips", std::move(list)},
    };
}

}  // namespace assetgen
