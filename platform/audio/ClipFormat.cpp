#include "platform/audio/ClipFormat.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace engine {
namespace {

std::uint32_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8;
}

std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return U16(bytes, at) | U16(bytes, at + 2) << 16;
}

std::uint64_t U64(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint64_t>(U32(bytes, at)) | static_cast<std::uint64_t>(U32(bytes, at + 4)) << 32;
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view tag) {
    return at + tag.size() <= bytes.size() && std::memcmp(bytes.data() + at, tag.data(), tag.size()) == 0;
}

constexpr std::size_t kOggPageHeader = 27;
constexpr std::uint64_t kOpusGranuleRate = 48000;

}  // namespace

std::optional<ClipFormat> ReadWavFormat(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    ClipFormat format;
    std::uint32_t blockAlign = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (HasTag(bytes, at, "fmt ")) {
            if (size < 16 || body + 16 > bytes.size()) {
                return std::nullopt;
            }
            format.channels = static_cast<int>(U16(bytes, body + 2));
            format.sampleRate = static_cast<int>(U32(bytes, body + 4));
            blockAlign = U16(bytes, body + 12);
        } else if (HasTag(bytes, at, "data")) {
            if (blockAlign == 0 || format.sampleRate <= 0 || format.channels <= 0) {
                return std::nullopt;
            }
            // Recorders that stream write a placeholder size; the file's end is the real one.
            const std::size_t available = bytes.size() - body;
            format.frames = std::min<std::size_t>(size, available) / blockAlign;
            return format;
        }
        at = body + size + (size & 1u);  // chunks are padded to an even length
    }
    return std::nullopt;
}

std::optional<ClipFormat> ReadOggFormat(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kOggPageHeader || !HasTag(bytes, 0, "OggS")) {
        return std::nullopt;
    }
    const std::uint32_t serial = U32(bytes, 14);
    const std::size_t segments = bytes[26];
    const std::size_t packet = kOggPageHeader + segments;
    ClipFormat format;
    std::uint64_t preSkip = 0;
    std::uint64_t granuleRate = 0;
    if (HasTag(bytes, packet, "\x01vorbis") && packet + 16 <= bytes.size()) {
        format.channels = bytes[packet + 11];
        format.sampleRate = static_cast<int>(U32(bytes, packet + 12));
        granuleRate = static_cast<std::uint64_t>(format.sampleRate);
    } else if (HasTag(bytes, packet, "OpusHead") && packet + 16 <= bytes.size()) {
        format.channels = bytes[packet + 9];
        preSkip = U16(bytes, packet + 10);
        format.sampleRate = static_cast<int>(kOpusGranuleRate);
        granuleRate = kOpusGranuleRate;
    } else {
        return std::nullopt;
    }
    if (granuleRate == 0 || format.channels <= 0) {
        return std::nullopt;
    }
    // The last page of the stream carries the position of its last sample.
    for (std::size_t at = bytes.size() - kOggPageHeader + 1; at-- > 0;) {
        if (HasTag(bytes, at, "OggS") && U32(bytes, at + 14) == serial) {
            const std::uint64_t granule = U64(bytes, at + 6);
            if (granule == ~std::uint64_t{0}) {
                continue;  // a page on which no packet ends
            }
            format.frames = granule > preSkip ? granule - preSkip : 0;
            return format;
        }
    }
    return std::nullopt;
}

std::optional<ClipFormat> ReadClipFormat(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    if (auto wav = ReadWavFormat(bytes)) {
        return wav;
    }
    return ReadOggFormat(bytes);
}

}  // namespace engine
