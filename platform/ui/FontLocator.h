#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

struct FontFile {
    std::filesystem::path path;
    int faceIndex = 0;  // inside a font collection (.ttc)
};

// Finds installed fonts through fontconfig, the way the desktop finds them.
class FontLocator {
public:
    // The best installed font that covers `language` (an RFC 3066 tag such as "zh-cn"), or nothing
    // when no installed font covers it.
    static std::optional<FontFile> FindForLanguage(std::string_view language);

    // The game's text font: one that covers Chinese, looked up once per run.
    static const std::optional<FontFile>& GameFont();
};

}  // namespace engine
