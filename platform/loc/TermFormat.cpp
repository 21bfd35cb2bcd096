/*
 * Copies a pattern from left to right and replaces its numbered places with arguments; inserted
 * text is not scanned again, so braces in an argument stay as they are.
 */
#include "platform/loc/TermFormat.h"

#include <charconv>

namespace engine {

std::string FillPlaceholders(std::string_view pattern, std::span<const std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        if (open == std::string_view::npos) {
            break;
        }
        const std::size_t close = pattern.find('}', open + 1);
        if (close == std::string_view::npos) {
            break;
        }
        out.append(pattern, at, open - at);
        const std::string_view digits = pattern.substr(open + 1, close - open - 1);
        std::size_t index = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // The whole of the content must be a number, which rules out "{}", "{0x}" and an index too
        // large for size_t.
        const bool numbered = !digits.empty() && error == std::errc{} && end == digits.data() + digits.size();
        if (numbered && index < args.size()) {
            out += args[index];
            at = close + 1;
        } else {
            // Not a place we can fill: keep the brace and look again just after it.
            out += '{';
            // Going on after the brace, not after the closing one, finds inner places: "{{0}}"
            // with "7" gives "{7}".
            at = open + 1;
        }
    }
    out.append(pattern, at, std::string_view::npos);
    return out;
}

}  // namespace engine
