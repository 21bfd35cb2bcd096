#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Standard Base64 (RFC 4648 alphabet, "=" padding) on one line.
std::string Base64Encode(std::span<const unsigned char> bytes);

// Decodes standard Base64. ASCII white space anywhere is ignored (hand-copied files gain line
// breaks); anything else outside the alphabet, misplaced padding or a length that is not a
// multiple of four gives nothing.
std::optional<std::vector<unsigned char>> Base64Decode(std::string_view text);

}  // namespace engine
