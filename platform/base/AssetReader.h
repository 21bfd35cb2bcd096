#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

using AssetBytes = std::vector<std::uint8_t>;

// One asset open for reading parts of it: what needs only a header or the tail of a large file
// (a sound clip's length) reads those parts instead of the whole file.
class AssetReader {
public:
    virtual ~AssetReader() = default;

    virtual std::uint64_t Size() const = 0;
    // Up to `count` bytes from `at`, fewer at the end, none past it or when reading fails. The
    // bytes stay valid until the next Read.
    virtual std::span<const std::uint8_t> Read(std::uint64_t at, std::size_t count) = 0;

    // Every byte, for a decoder that needs the whole file; nothing when reading fails.
    std::optional<AssetBytes> ReadAll();
};

// Bytes already in memory, borrowed: they must outlive the reader.
class MemoryAssetReader final : public AssetReader {
public:
    explicit MemoryAssetReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint64_t Size() const override { return bytes_.size(); }
    std::span<const std::uint8_t> Read(std::uint64_t at, std::size_t count) override;

private:
    std::span<const std::uint8_t> bytes_;
};

// Bytes the reader keeps itself.
class OwnedAssetReader final : public AssetReader {
public:
    explicit OwnedAssetReader(AssetBytes bytes) : bytes_(std::move(bytes)), reader_(bytes_) {}

    std::uint64_t Size() const override { return reader_.Size(); }
    std::span<const std::uint8_t> Read(std::uint64_t at, std::size_t count) override {
        return reader_.Read(at, count);
    }

private:
    AssetBytes bytes_;
    MemoryAssetReader reader_;
};

}  // namespace engine
