#include "platform/audio/ClipFormat.h"

#include "platform/base/AssetReader.h"

#include <algorithm>
#include <cstring>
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
// How far back from the end the last Ogg page is looked for at a time: a page is at most 65307
// bytes, so the first window nearly always holds it.
constexpr std::size_t kOggTailWindow = 64 * 1024;

std::optional<ClipFormat> WavFormat(AssetReader& bytes) {
    const std::uint64_t total = bytes.Size();
    const auto head = bytes.Read(0, 12);
    if (head.size() < 12 || !HasTag(head, 0, "RIFF") || !HasTag(head, 8, "WAVE")) {
        return std::nullopt;
    }
    ClipFormat format;
    std::uint32_t blockAlign = 0;
    std::uint64_t at = 12;
    while (at + 8 <= total) {
        const auto chunk = bytes.Read(at, 8);
        if (chunk.size() < 8) {
            return std::nullopt;  // a file that could not be read
        }
        const std::uint32_t size = U32(chunk, 4);
        const std::uint64_t body = at + 8;
        if (HasTag(chunk, 0, "fmt ")) {
            if (size < 16 || body + 16 > total) {
                return std::nullopt;
            }
            const auto fields = bytes.Read(body, 16);
            if (fields.size() < 16) {
                return std::nullopt;
            }
            format.channels = static_cast<int>(U16(fields, 2));
            format.sampleRate = static_cast<int>(U32(fields, 4));
            blockAlign = U16(fields, 12);
        } else if (HasTag(chunk, 0, "data")) {
            if (blockAlign == 0 || format.sampleRate <= 0 || format.channels <= 0) {
                return std::nullopt;
            }
            // Recorders that stream write a placeholder size; the file's end is the real one.
            const std::uint64_t available = total - body;
            format.frames = std::min<std::uint64_t>(size, available) / blockAlign;
            return format;
        }
        at = body + size + (size & 1u);  // chunks are padded to an even length
    }
    return std::nullopt;
}

// The position of the stream's last sample, from the last of its pages on which a packet ends.
std::optional<std::uint64_t> LastGranule(AssetReader& bytes, std::uint32_t serial) {
    const std::uint64_t total = bytes.Size();
    if (total < kOggPageHeader) {
        return std::nullopt;
    }
    // Page starts are looked for from the end, a window at a time; each window also reads the
    // header bytes of the pages that start near its end.
    std::uint64_t lastStart = total - kOggPageHeader;
    for (;;) {
        const std::uint64_t firstStart = lastStart >= kOggTailWindow ? lastStart - kOggTailWindow + 1 : 0;
        const auto window =
            bytes.Read(firstStart, static_cast<std::size_t>(lastStart - firstStart) + kOggPageHeader);
        for (std::size_t at = static_cast<std::size_t>(lastStart - firstStart) + 1; at-- > 0;) {
            if (at + kOggPageHeader <= window.size() && HasTag(window, at, "OggS") &&
                U32(window, at + 14) == serial) {
                const std::uint64_t granule = U64(window, at + 6);
                if (granule != ~std::uint64_t{0}) {  // all ones: a page on which no packet ends
                    return granule;
                }
            }
        }
        if (firstStart == 0) {
            return std::nullopt;
        }
        lastStart = firstStart - 1;
    }
}

std::optional<ClipFormat> OggFormat(AssetReader& bytes) {
    const auto page = bytes.Read(0, kOggPageHeader);
    if (page.size() < kOggPageHeader || !HasTag(page, 0, "OggS")) {
        return std::nullopt;
    }
    const std::uint32_t serial = U32(page, 14);
    const std::size_t packetAt = kOggPageHeader + page[26];
    const auto packet = bytes.Read(packetAt, 16);
    ClipFormat format;
    std::uint64_t preSkip = 0;
    std::uint64_t granuleRate = 0;
    if (HasTag(packet, 0, "\x01vorbis") && packet.size() == 16) {
        format.channels = packet[11];
        format.sampleRate = static_cast<int>(U32(packet, 12));
        granuleRate = static_cast<std::uint64_t>(format.sampleRate);
    } else if (HasTag(packet, 0, "OpusHead") && packet.size() == 16) {
        format.channels = packet[9];
        preSkip = U16(packet, 10);
        format.sampleRate = static_cast<int>(kOpusGranuleRate);
        granuleRate = kOpusGranuleRate;
    } else {
        return std::nullopt;
    }
    if (granuleRate == 0 || format.channels <= 0) {
        return std::nullopt;
    }
    const auto granule = LastGranule(bytes, serial);
    if (!granule) {
        return std::nullopt;
    }
    format.frames = *granule > preSkip ? *granule - preSkip : 0;
    return format;
}

}  // namespace

std::optional<ClipFormat> ReadWavFormat(std::span<const std::uint8_t> bytes) {
    MemoryAssetReader memory(bytes);
    return WavFormat(memory);
}

std::optional<ClipFormat> ReadOggFormat(std::span<const std::uint8_t> bytes) {
    MemoryAssetReader memory(bytes);
    return OggFormat(memory);
}

std::optional<ClipFormat> ReadClipFormat(AssetReader& file) {
    if (auto wav = WavFormat(file)) {
        return wav;
    }
    return OggFormat(file);
}

std::optional<ClipFormat> ReadClipFormat(std::span<const std::uint8_t> bytes) {
    MemoryAssetReader memory(bytes);
    return ReadClipFormat(memory);
}

}  // namespace engine
