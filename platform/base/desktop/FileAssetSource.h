#pragma once

#include "platform/base/AssetSource.h"

namespace engine {

// The desktop's assets: files under the asset roots (see AssetRoots), the first root that has a
// file at the path winning, and absolute paths read as they are.
class FileAssetSource final : public AssetSource {
public:
    std::optional<AssetBytes> Read(std::string_view path) const override;
    // Reads the parts asked for from the file itself.
    std::unique_ptr<AssetReader> Open(std::string_view path) const override;
};

}  // namespace engine
