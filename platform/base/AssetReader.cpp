/*
 * Reads a whole asset through the partial Read, and serves such reads from a block of memory,
 * cutting them off at its end.
 */
#include "platform/base/AssetReader.h"

#include <algorithm>

namespace engine {

std::optional<AssetBytes> AssetReader::ReadAll() {
    const std::uint64_t size = Size();
    if (size > SIZE_MAX) {
        return std::nullopt;
    }
    const auto all = Read(0, static_cast<std::size_t>(size));
    // A short read counts as failure, so a decoder never gets a truncated file.
    if (all.size() != size) {
        return std::nullopt;
    }
    return AssetBytes(all.begin(), all.end());
}

std::span<const std::uint8_t> MemoryAssetReader::Read(std::uint64_t at, std::size_t count) {
    if (at >= bytes_.size()) {
        return {};
    }
    const auto from = static_cast<std::size_t>(at);
    // Of 10 bytes, 4 asked for at 8 give 2.
    return bytes_.subspan(from, std::min(count, bytes_.size() - from));
}

}  // namespace engine
