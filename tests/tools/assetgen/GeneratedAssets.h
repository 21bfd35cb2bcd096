#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// What the build generated under assets/Resources, read back the way the game will read it.
namespace assetgen_test {

std::filesystem::path ResourcesRoot();
nlohmann::json ReadJson(const std::filesystem::path& relativePath);

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
    int Alpha(int x, int y) const { return At(x, y)[3]; }
};

// Loads a PNG through SDL_image as RGBA; an empty image when it cannot be read.
Image LoadPng(const std::filesystem::path& path);

struct Wav {
    bool valid = false;
    std::string problem;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;
};

// Reads a canonical PCM WAV file and reports what is wrong with it.
Wav LoadWav(const std::filesystem::path& path);

}  // namespace assetgen_test
