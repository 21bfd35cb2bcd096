#pragma once

#include "platform/render/Color.h"
#include "platform/render/DrawTarget.h"

#include <glm/vec2.hpp>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class SdlDrawTarget;

// A software surface with its own renderer: frames without a window, for headless runs,
// screenshots, visual tests and benchmarks. Needs no video driver.
class OffscreenCanvas {
public:
    // Nothing when the surface or its renderer cannot be made: with the reason in `whyNot` when
    // given, else in a log line.
    static std::unique_ptr<OffscreenCanvas> Create(glm::ivec2 pixelSize, std::string* whyNot = nullptr);
    ~OffscreenCanvas();
    OffscreenCanvas(const OffscreenCanvas&) = delete;
    OffscreenCanvas& operator=(const OffscreenCanvas&) = delete;

    DrawTarget& Target();
    // The same target, for tests and benchmarks of the SDL back-end itself.
    SdlDrawTarget& SdlTarget();
    glm::ivec2 PixelSize() const;

    // Finishes what was drawn so far (the renderer may hold back work until then).
    void Flush();
    // The colour at a pixel (origin top-left) of what was drawn so far.
    Color PixelAt(int x, int y) const;
    // Writes the frame as PNG, creating folders. False when it cannot: with the reason in
    // `whyNot` when given, else in a log line.
    bool SavePng(const std::filesystem::path& file, std::string* whyNot = nullptr) const;

private:
    struct Parts;
    explicit OffscreenCanvas(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts_;
};

}  // namespace engine
