/*
 * Holds the fixed table of quality levels and one process-wide choice among them, with a revision
 * that lets readers detect a change by comparing numbers.
 */
#include "platform/render/RenderQuality.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Order matters: the index counts from the lowest level, and the last entry is the starting one.
constexpr std::array kLevels{
    QualityLevel{"Low", TextureSampling::Nearest, 0.25f},
    QualityLevel{"Medium", TextureSampling::Linear, 0.5f},
    QualityLevel{"High", TextureSampling::Linear, 1.0f},
};

struct State {
    int index = static_cast<int>(kLevels.size()) - 1;
    std::uint64_t revision = 0;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

std::span<const QualityLevel> RenderQuality::Levels() {
    return kLevels;
}

int RenderQuality::Index() {
    return Shared().index;
}

void RenderQuality::SetIndex(int index) {
    const int clamped = std::clamp(index, 0, static_cast<int>(kLevels.size()) - 1);
    // Compared after clamping, so with three levels `SetIndex(7)` while at 2 stays at 2 and leaves
    // the revision alone.
    if (clamped != Shared().index) {
        Shared().index = clamped;
        ++Shared().revision;
    }
}

const QualityLevel& RenderQuality::Current() {
    return kLevels[static_cast<std::size_t>(Shared().index)];
}

std::uint64_t RenderQuality::Revision() {
    return Shared().revision;
}

}  // namespace engine
