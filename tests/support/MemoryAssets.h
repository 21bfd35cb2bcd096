#pragma once

#include "platform/base/AssetSource.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace testsupport {

// Assets held in memory, by path: a device whose package the test fills in. Counts its reads.
class MemoryAssets final : public engine::AssetSource {
public:
    std::optional<engine::AssetBytes> Read(std::string_view path) const override {
        ++reads_[std::string(path)];
        auto found = files_.find(path);
        if (found == files_.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    void Put(std::string path, engine::AssetBytes bytes) {
        files_.insert_or_assign(std::move(path), std::move(bytes));
    }
    void Put(std::string path, std::string_view text) {
        Put(std::move(path), engine::AssetBytes(text.begin(), text.end()));
    }
    int ReadsOf(const std::string& path) const {
        auto found = reads_.find(path);
        return found == reads_.end() ? 0 : found->second;
    }

private:
    std::map<std::string, engine::AssetBytes, std::less<>> files_;
    mutable std::map<std::string, int> reads_;
};

// Makes `MemoryAssets` the game's asset source while it lives; the device's own comes back after.
class InstalledMemoryAssets {
public:
    InstalledMemoryAssets() {
        auto assets = std::make_unique<MemoryAssets>();
        assets_ = assets.get();
        engine::AssetSource::Install(std::move(assets));
    }
    ~InstalledMemoryAssets() { engine::AssetSource::Install(engine::MakeDeviceAssetSource()); }
    InstalledMemoryAssets(const InstalledMemoryAssets&) = delete;
    InstalledMemoryAssets& operator=(const InstalledMemoryAssets&) = delete;

    MemoryAssets& operator*() const { return *assets_; }
    MemoryAssets* operator->() const { return assets_; }

private:
    MemoryAssets* assets_;  // owned by AssetSource
};

}  // namespace testsupport
