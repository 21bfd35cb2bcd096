#pragma once

#include <filesystem>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Writes the canvas as an 8-bit RGBA PNG. Throws std::runtime_error when the file cannot be written.
void SavePng(const Canvas& canvas, const std::filesystem::path& path, bool dither = false);

}  // namespace assetgen
