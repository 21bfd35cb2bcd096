#include "platform/base/desktop/FileAssetSource.h"

#include "platform/base/AssetRoots.h"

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

}  // namespace

std::optional<AssetBytes> FileAssetSource::Read(std::string_view path) const {
    const std::filesystem::path asked{std::string(path)};
    if (asked.is_absolute()) {
        return ReadFile(asked);
    }
    for (const std::filesystem::path& root : AssetRoots::Get()) {
        if (auto bytes = ReadFile(root / asked)) {
            return bytes;
        }
    }
    return std::nullopt;
}

std::unique_ptr<AssetSource> MakeDeviceAssetSource() {
    return std::make_unique<FileAssetSource>();
}

}  // namespace engine
