#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/base/AssetReader.h"

namespace engine {

// Where the game's read-only files come from: configuration JSON, prefabs, sprites and fonts are
// read whole through it and sound clips opened through it, so nothing else in the game knows where
// they are kept. On the desktop they are files under the asset roots; an Android package keeps them
// inside itself.
//
// A path is a resource path below the assets ("GameConfig.json", "Sprites/bottles/skin_0.png"),
// or an absolute path for a file the platform itself found for the game outside them (the
// installed font its font locator chose).
class AssetSource {
public:
    virtual ~AssetSource() = default;

    // The whole file, or nothing when there is none (or it cannot be read).
    virtual std::optional<AssetBytes> Read(std::string_view path) const = 0;
    // The file opened for reading parts of it, or nothing when there is none. Unless a source has
    // a better way, the whole file is read and the parts are served from memory.
    virtual std::unique_ptr<AssetReader> Open(std::string_view path) const;

    // The source the game reads from: this device's own unless one was installed.
    static const AssetSource& Current();
    // Replaces the current source for the rest of the run (a port's own, a test's).
    static void Install(std::unique_ptr<AssetSource> source);
};

// This device's own source, made when the first asset is read. Each device folder supplies it
// (desktop: files under the asset roots).
std::unique_ptr<AssetSource> MakeDeviceAssetSource();

}  // namespace engine
