#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

class AssetReader;

// What the header of a sound file says about its samples. The silent back-end needs a clip's
// length without decoding it, so WAV and Ogg (Vorbis or Opus) headers are read here directly.
struct ClipFormat {
    int sampleRate = 0;
    int channels = 0;
    std::uint64_t frames = 0;  // samples per channel
    double DurationSeconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

std::optional<ClipFormat> ReadWavFormat(std::span<const std::uint8_t> bytes);
std::optional<ClipFormat> ReadOggFormat(std::span<const std::uint8_t> bytes);
// By content, whatever the file is called. Nothing when it is neither format. From an open file
// only the header (and, for Ogg, the last page) is read.
std::optional<ClipFormat> ReadClipFormat(AssetReader& file);
std::optional<ClipFormat> ReadClipFormat(std::span<const std::uint8_t> bytes);

}  // namespace engine
