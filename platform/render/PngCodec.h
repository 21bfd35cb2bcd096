#pragma once

#include "platform/render/Pixels.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// PNG files to pixels and back, through the image library of the drawing back-end.

// The file's pixels as Rgba32; nothing (with a log line naming `name`) when it is no PNG.
std::optional<PixelImage> DecodePngPixels(std::span<const std::uint8_t> png, std::string_view name);
// The same without the log line, the reason in `whyNot`: what another thread may call.
std::optional<PixelImage> TryDecodePngPixels(std::span<const std::uint8_t> png, std::string& whyNot);

// Writes the pixels as a PNG file, creating its folder. False, with the reason in `whyNot`, when
// it cannot.
bool WritePng(const PixelView& pixels, const std::filesystem::path& file, std::string& whyNot);

}  // namespace engine
