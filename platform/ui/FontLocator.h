#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct FontFile {
    // As the asset source reads it: a file of the device (absolute) or one of the game's assets.
    std::filesystem::path path;
    int faceIndex = 0;  // inside a font collection (.ttc)
};

// Finds the fonts a device has, the way that device finds them (fontconfig on Linux:
// linux/FontLocator.cpp). The font's bytes are read through the asset source.
class FontLocator {
public:
    // The best font on the device that covers `language` (an RFC 3066 tag such as "zh-cn"), or
    // nothing when none covers it; when the device could not be asked at all, `whyNot` says why.
    // Callable from any thread: it logs nothing.
    static std::optional<FontFile> FindForLanguage(std::string_view language, std::string* whyNot = nullptr);

    // The game's text font: one that covers Chinese, looked up once per run.
    static const std::optional<FontFile>& GameFont();
    // Starts that look-up on another thread, so the device's font configuration is read while the
    // game starts; GameFont then only waits for what is left of it.
    static void LookUpGameFontInBackground();
};

}  // namespace engine
