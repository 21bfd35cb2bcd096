#pragma once

#include <filesystem>

#include "tools/assetgen/Synth.h"

namespace assetgen {

// Writes mono 16-bit PCM at kSampleRate. Throws std::runtime_error when the file cannot be written.
void SaveWav(const Clip& clip, const std::filesystem::path& path);

}  // namespace assetgen
