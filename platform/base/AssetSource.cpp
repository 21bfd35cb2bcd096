/*
 * Holds the one asset source of the program, creating the device's own on first use unless another
 * was installed before.
 */
#include "platform/base/AssetSource.h"

namespace engine {
namespace {

std::unique_ptr<AssetSource>& Slot() {
    static std::unique_ptr<AssetSource> source;
    return source;
}

}  // namespace

const AssetSource& AssetSource::Current() {
    std::unique_ptr<AssetSource>& source = Slot();
    if (!source) {
        source = MakeDeviceAssetSource();
    }
    return *source;
}

std::unique_ptr<AssetReader> AssetSource::Open(std::string_view path) const {
    auto bytes = Read(path);
    if (!bytes) {
        return nullptr;
    }
    return std::make_unique<OwnedAssetReader>(std::move(*bytes));
}

void AssetSource::Install(std::unique_ptr<AssetSource> source) {
    // Destroys the previous source, so references obtained from Current before this must not be
    // used afterwards.
    Slot() = std::move(source);
}

}  // namespace engine
