#pragma once

#include "platform/render/SdlHandles.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// The pixels of one image file, kept in memory as 32-bit RGBA. Drawing back-ends make their own
// textures from it, since a texture belongs to one SDL renderer.
class SpriteImage {
public:
    // nullptr (with a log line) when the file cannot be read.
    static std::shared_ptr<const SpriteImage> LoadPng(const std::filesystem::path& file);
    // Takes over any surface (converted to RGBA); for images made in code.
    static std::shared_ptr<const SpriteImage> FromSurface(SurfaceHandle surface, std::string name);

    const std::string& Name() const { return name_; }
    glm::ivec2 Size() const { return {surface_->w, surface_->h}; }
    SDL_Surface* Surface() const { return surface_.get(); }
    // Changes whenever the pixels might have changed, so back-ends know to remake textures.
    std::uint64_t Identity() const { return identity_; }

private:
    SpriteImage(SurfaceHandle surface, std::string name);

    SurfaceHandle surface_;
    std::string name_;
    std::uint64_t identity_;
};

}  // namespace engine
