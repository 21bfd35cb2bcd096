/*
 * Reads generated JSON, PNG and WAV files back into plain values that tests can compare. Failures
 * come back as data instead of exceptions: a discarded JSON value, an empty image, or a Wav whose
 * problem says which check stopped it.
 */
#include "tests/tools/assetgen/GeneratedAssets.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace assetgen_test {
namespace {

// Lets the early returns in LoadPng free their surfaces.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Reads little-endian, highest byte first: 22 56 00 00 in hex gives 0x5622, or 22050. The cast to
// unsigned stops bytes above 0x7F from sign-extending. The caller makes sure four bytes exist at
// the offset.
std::uint32_t U32(const std::string& bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) {
        v = (v << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return v;
}

std::uint16_t U16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(bytes[at]) |
                                      (static_cast<std::uint8_t>(bytes[at + 1]) << 8));
}

}  // namespace

std::filesystem::path ResourcesRoot() {
    return std::filesystem::path(WATERSORT_BINARY_DIR) / "assets" / "Resources";
}

nlohmann::json ReadJson(const std::filesystem::path& relativePath) {
    std::ifstream file(ResourcesRoot() / relativePath);
    // With exceptions off, a missing or malformed file gives a discarded value, on which
    // contains() is false.
    return nlohmann::json::parse(file, nullptr, false);
}

Image LoadPng(const std::filesystem::path& path) {
    SurfacePtr loaded(IMG_Load(path.string().c_str()));
    if (!loaded) {
        return {};
    }
    // RGBA32 means the bytes lie in R, G, B, A order in memory on either endianness, which
    // Image::At relies on.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return {};
    }
    Image image{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
    // Copied row by row because SDL may pad rows, making pitch larger than width * 4.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(
            image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
            static_cast<std::size_t>(rgba->w) * 4);
    }
    return image;
}

Wav LoadWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Wav wav;
    // The 44-byte minimum keeps the fixed header offsets read below in range.
    if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        wav.problem = "not a RIFF/WAVE file";
        return wav;
    }
    // The RIFF size leaves out its own 8-byte chunk header.
    if (U32(bytes, 4) != bytes.size() - 8) {
        wav.problem = "RIFF size does not match the file size";
        return wav;
    }
    if (bytes.compare(12, 4, "fmt ") != 0 || U32(bytes, 16) != 16 || U16(bytes, 20) != 1) {
        wav.problem = "no plain PCM format chunk";
        return wav;
    }
    wav.channels = U16(bytes, 22);
    wav.sampleRate = static_cast<int>(U32(bytes, 24));
    wav.bitsPerSample = U16(bytes, 34);
    // For 22050 Hz mono at 16 bits this expects 44100 bytes a second and blocks of 2 bytes.
    if (U32(bytes, 28) != static_cast<std::uint32_t>(wav.sampleRate * wav.channels * wav.bitsPerSample / 8) ||
        U16(bytes, 32) != wav.channels * wav.bitsPerSample / 8) {
        wav.problem = "byte rate or block alignment inconsistent";
        return wav;
    }
    // The data chunk has to follow the format chunk directly and run to the end of the file, so
    // extra chunks are rejected.
    if (bytes.compare(36, 4, "data") != 0 || U32(bytes, 40) != bytes.size() - 44) {
        wav.problem = "data chunk size does not match the file";
        return wav;
    }
    // Samples are read as 16-bit whatever bitsPerSample says, so callers check that field
    // themselves.
    wav.samples.resize((bytes.size() - 44) / 2);
    std::memcpy(wav.samples.data(), bytes.data() + 44, wav.samples.size() * 2);
    wav.valid = true;
    return wav;
}

}  // namespace assetgen_test
