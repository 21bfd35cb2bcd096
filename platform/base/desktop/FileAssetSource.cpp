/*
 * Reads assets from disk, either whole into a byte buffer or piece by piece through a file that
 * stays open. Both ways go through FirstFound, which tries an absolute path as given and any other
 * path under each asset root in turn. A file that is missing or cannot be opened under one root
 * counts as not found there, so the search moves on to the next.
 */
#include "platform/base/desktop/FileAssetSource.h"

#include "platform/base/AssetRoots.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine {
namespace {

std::optional<AssetBytes> ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return std::nullopt;
    }
    // Opening at the end makes tellg give the size, so the read must seek back to 0 first.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) {
        return std::nullopt;
    }
    const std::streamoff size = in.tellg();
    if (size < 0) {
        return std::nullopt;
    }
    AssetBytes bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        return std::nullopt;
    }
    return bytes;
}

class FileReader final : public AssetReader {
public:
    FileReader(std::ifstream in, std::uint64_t size) : in_(std::move(in)), size_(size) {}

    std::uint64_t Size() const override { return size_; }

    // The span points into buffer_, so it holds only until the next Read or the reader's end. A
    // request past the end is cut short: with a size of 10, at 8 and count 5 give 2 bytes, and at
    // 10 gives none.
    std::span<const std::uint8_t> Read(std::uint64_t at, std::size_t count) override {
        if (at >= size_) {
            return {};
        }
        buffer_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - at)));
        // A failed read leaves error bits on the stream, which would make the next seek fail too.
        in_.clear();
        if (!in_.seekg(static_cast<std::streamoff>(at)) ||
            !in_.read(reinterpret_cast<char*>(buffer_.data()),
                      static_cast<std::streamsize>(buffer_.size()))) {
            return {};
        }
        return buffer_;
    }

private:
    std::ifstream in_;
    std::uint64_t size_;
    AssetBytes buffer_;
};

std::unique_ptr<AssetReader> OpenFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return nullptr;
    }
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    // A failed open also becomes -1, so one test covers both failures.
    const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
    if (size < 0) {
        return nullptr;
    }
    return std::make_unique<FileReader>(std::move(in), static_cast<std::uint64_t>(size));
}

// The first of the places a path names that `attempt` finds something at.
template <typename Attempt>
auto FirstFound(std::string_view path, const Attempt& attempt) -> decltype(attempt(std::filesystem::path{})) {
    const std::filesystem::path asked{std::string(path)};
    if (asked.is_absolute()) {
        return attempt(asked);
    }
    for (const std::filesystem::path& root : AssetRoots::Get()) {
        // An empty file still counts as found, because an optional that holds zero bytes is true.
        if (auto found = attempt(root / asked)) {
            return found;
        }
    }
    return {};
}

}  // namespace

std::optional<AssetBytes> FileAssetSource::Read(std::string_view path) const {
    return FirstFound(path, ReadFile);
}

std::unique_ptr<AssetReader> FileAssetSource::Open(std::string_view path) const {
    return FirstFound(path, OpenFile);
}

std::unique_ptr<AssetSource> MakeDeviceAssetSource() {
    return std::make_unique<FileAssetSource>();
}

}  // namespace engine
