#pragma once

// Internal to the tween library: the pooled state behind a Tween or TweenSequence handle.

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenAccess.h"
#include "platform/tween/TweenTarget.h"

namespace engine::tween_detail {

inline constexpr std::uint32_t kNoSlot = std::numeric_limits<std::uint32_t>::max();

enum class Kind : std::uint8_t { Value, Sequence };
enum class ValueType : std::uint8_t { Float, Vec2, Vec3 };

// Absolute: from the value found at the start to `to`. Relative: to the start plus `by`.
// Blended: adds `by` over time as a delta, so several of them on one value add up.
enum class ValueMode : std::uint8_t { Absolute, Relative, Blended };

inline constexpr std::uint8_t kAxisX = 1;
inline constexpr std::uint8_t kAxisY = 2;
inline constexpr std::uint8_t kAxisZ = 4;
inline constexpr std::uint8_t kAllAxes = kAxisX | kAxisY | kAxisZ;

struct SequenceItem {
    double start = 0.0;             // seconds into the sequence's timeline
    std::uint32_t child = kNoSlot;  // a tween or sequence, or kNoSlot for a callback
    std::function<void()> callback;
};

struct TweenState {
    std::uint32_t slot = kNoSlot;
    std::uint32_t generation = 1;
    std::uint32_t playSerial = 0;  // changes on restart and kill, so a pass in progress can tell
    bool inUse = false;
    bool killed = false;
    Kind kind = Kind::Value;
    TweenTarget target;
    std::uint32_t parent = kNoSlot;

    // Timing. `position` runs from 0 to Length(), delay included.
    double duration = 0.0;
    double delay = 0.0;
    int loops = 1;
    LoopStyle loopStyle = LoopStyle::Restart;
    TweenClock clock = TweenClock::Scaled;
    Ease ease = kDefaultEase;
    double position = 0.0;
    bool playing = true;
    bool backwards = false;
    bool reusable = false;
    bool started = false;    // start value taken
    bool completed = false;  // standing at the end after playing forwards
    std::function<void()> onComplete;

    // Value tweens. Float uses x, Vec2 uses x and y.
    ValueType valueType = ValueType::Float;
    ValueMode mode = ValueMode::Absolute;
    std::uint8_t axes = kAllAxes;
    bool shortestTurn = false;  // absolute rotations go the short way round
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    glm::vec3 requested{0.0f};  // the end asked for; a short-way turn lands on it exactly
    glm::vec3 by{0.0f};
    glm::vec3 blendedSoFar{0.0f};
    FloatAccess floatAccess;
    Vec2Access vec2Access;
    Vec3Access vec3Access;

    // Sequences. `leftStart` is false until forward play has moved off the beginning, so callbacks
    // placed at time 0 run exactly once per pass.
    std::vector<SequenceItem> items;
    double lastThenStart = 0.0;
    bool leftStart = false;
    bool sweeping = false;

    double Length() const {
        if (loops < 0) {
            return std::numeric_limits<double>::infinity();
        }
        return delay + duration * loops;
    }
};

}  // namespace engine::tween_detail
