#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/render/DrawTexture.h"

namespace engine {

// One step of the drawing quality testers can switch between (docs/quality-levels.md).
struct QualityLevel {
    std::string_view name;
    // How sprites of the scene are sampled when drawn larger or smaller than their pixels.
    TextureSampling spriteSampling;
    // The share of the particles that effects emit (bursts and rates alike).
    float particleShare;
};

// The quality levels, lowest first, and the one in use (the highest at start).
class RenderQuality {
public:
    static std::span<const QualityLevel> Levels();
    static int Index();
    // Clamped to the levels there are.
    static void SetIndex(int index);
    static const QualityLevel& Current();
    // Changes with every change of level, so back-ends notice one without being told.
    static std::uint64_t Revision();
};

}  // namespace engine
