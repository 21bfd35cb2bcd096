/*
 * Splits the text into views of the caller's bytes, one per character, then builds the masked copy
 * from the first, the stars and the last.
 */
#include "platform/base/PersonalText.h"

#include <vector>

namespace engine {
namespace {

// The length of the UTF-8 sequence that starts with `lead`; 1 for anything that cannot lead one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    if (lead >= 0xE0) {
        return lead <= 0xEF ? 3 : 1;
    }
    // 0x80 to 0xBF only continue a sequence, and 0xC0 and 0xC1 could only begin overlong ones, so
    // they all fall through to 1.
    if (lead >= 0xC2) {
        return 2;
    }
    return 1;
}

std::vector<std::string_view> Characters(std::string_view utf8) {
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < utf8.size();) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(utf8[at]));
        // Keeps the loop below inside the text: a final E5 BC, lacking its third byte, becomes two
        // characters.
        if (at + length > utf8.size()) {
            length = 1;
        }
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(utf8[at + i]) & 0xC0) != 0x80) {
                length = 1;
                break;
            }
        }
        characters.push_back(utf8.substr(at, length));
        at += length;
    }
    return characters;
}

}  // namespace

std::string MaskPersonalText(std::string_view utf8) {
    const std::vector<std::string_view> characters = Characters(utf8);
    const std::size_t count = characters.size();
    if (count == 0) {
        return "";
    }
    std::string masked(characters.front());
    if (count <= 2) {
        masked += "*";
        return masked;
    }
    // At least three characters remain here, so the subtraction cannot wrap; five give three
    // stars.
    masked.append(count - 2, '*');
    masked += characters.back();
    return masked;
}

}  // namespace engine
