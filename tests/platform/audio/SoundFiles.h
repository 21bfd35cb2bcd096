#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Small sound files made on the spot, so the tests need no binary fixtures.
namespace sound_files {

inline void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}
inline void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}
inline void Put64(std::vector<std::uint8_t>& out, std::uint64_t value) {
    Put32(out, static_cast<std::uint32_t>(value));
    Put32(out, static_cast<std::uint32_t>(value >> 32));
}
inline void PutTag(std::vector<std::uint8_t>& out, const std::string& tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

struct WavShape {
    int sampleRate = 22050;
    int channels = 1;
    int bits = 16;
    std::uint32_t frames = 11025;
    bool oddChunkFirst = false;    // a 3-byte "LIST" chunk (padded) before the samples
    bool placeholderSize = false;  // data size written as 0xFFFFFFFF, as streaming recorders do
};

// A PCM WAV of silence... nearly: a quiet square wave, so a real decoder has something to chew.
inline std::vector<std::uint8_t> Wav(const WavShape& shape) {
    const std::uint32_t blockAlign = static_cast<std::uint32_t>(shape.channels * shape.bits / 8);
    const std::uint32_t dataBytes = shape.frames * blockAlign;
    std::vector<std::uint8_t> out;
    PutTag(out, "RIFF");
    Put32(out, 0);  // patched below
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(shape.channels));
    Put32(out, static_cast<std::uint32_t>(shape.sampleRate));
    Put32(out, static_cast<std::uint32_t>(shape.sampleRate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, static_cast<std::uint32_t>(shape.bits));
    if (shape.oddChunkFirst) {
        PutTag(out, "LIST");
        Put32(out, 3);
        PutTag(out, "abc");
        out.push_back(0);
    }
    PutTag(out, "data");
    Put32(out, shape.placeholderSize ? 0xFFFFFFFFu : dataBytes);
    for (std::uint32_t i = 0; i < dataBytes; ++i) {
        out.push_back((i / 64) % 2 ? 0x10 : 0x00);
    }
    const auto riffSize = static_cast<std::uint32_t>(out.size() - 8);
    for (int i = 0; i < 4; ++i) {
        out[4 + i] = static_cast<std::uint8_t>(riffSize >> (8 * i));
    }
    return out;
}

// One Ogg page holding `packet` (shorter than 255 bytes).
inline void OggPage(std::vector<std::uint8_t>& out, std::uint64_t granule, std::uint32_t serial,
                    std::uint32_t sequence, const std::vector<std::uint8_t>& packet) {
    PutTag(out, "OggS");
    out.push_back(0);
    out.push_back(sequence == 0 ? 2 : 0);
    Put64(out, granule);
    Put32(out, serial);
    Put32(out, sequence);
    Put32(out, 0);  // checksum: not read
    out.push_back(1);
    out.push_back(static_cast<std::uint8_t>(packet.size()));
    out.insert(out.end(), packet.begin(), packet.end());
}

// The pages of a Vorbis stream that the length is read from: identification header first, audio
// pages after, the last one carrying the final sample position.
inline std::vector<std::uint8_t> Vorbis(std::uint32_t sampleRate, int channels, std::uint64_t lastGranule) {
    std::vector<std::uint8_t> id;
    id.push_back(1);
    PutTag(id, "vorbis");
    Put32(id, 0);
    id.push_back(static_cast<std::uint8_t>(channels));
    Put32(id, sampleRate);
    for (int i = 0; i < 14; ++i) {
        id.push_back(0);
    }
    std::vector<std::uint8_t> out;
    const std::uint32_t serial = 0x1234;
    OggPage(out, 0, serial, 0, id);
    OggPage(out, lastGranule / 2, serial, 1, std::vector<std::uint8_t>(100, 0x55));
    OggPage(out, lastGranule, serial, 2, std::vector<std::uint8_t>(100, 0x55));
    return out;
}

inline std::vector<std::uint8_t> Opus(std::uint32_t preSkip, std::uint64_t lastGranule) {
    std::vector<std::uint8_t> head;
    PutTag(head, "OpusHead");
    head.push_back(1);
    head.push_back(2);
    Put16(head, preSkip);
    Put32(head, 44100);  // the recording's rate; Opus positions always count at 48 kHz
    Put16(head, 0);
    head.push_back(0);
    std::vector<std::uint8_t> out;
    OggPage(out, 0, 7, 0, head);
    OggPage(out, lastGranule, 7, 1, std::vector<std::uint8_t>(50, 0x11));
    return out;
}

inline void Save(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace sound_files
