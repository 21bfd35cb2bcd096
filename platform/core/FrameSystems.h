#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Points of the frame at which engine modules that are not components (tweening, audio, the UI
// toolkit, the renderer) do their per-frame work. Runtime.h shows where each falls in the frame.
enum class FramePhase : std::uint8_t {
    BeforeFrame,  // after the clock advanced and components started; before physics (input)
    PhysicsStep,  // after the components' OnPhysicsStep, once per physics step
    Frame,        // after the components' OnFrame and the frame tasks (tweens)
    AfterFrame,   // after the components' OnAfterFrame (layout, audio)
    EndOfFrame,   // after deferred destruction and scene switches (rendering)
    Repaint,      // in Runtime::Repaint, after the components' OnRepaint (debug drawing)
};

// A registered callback; unregisters itself when it goes away.
class FrameHook {
public:
    FrameHook() = default;
    FrameHook(FrameHook&& other) noexcept : id_(other.id_) { other.id_ = 0; }
    FrameHook& operator=(FrameHook&& other) noexcept;
    FrameHook(const FrameHook&) = delete;
    FrameHook& operator=(const FrameHook&) = delete;
    ~FrameHook() { Reset(); }

    void Reset();
    bool Active() const { return id_ != 0; }

private:
    friend class FrameSystems;
    explicit FrameHook(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

class FrameSystems {
public:
    // Callbacks of one phase run in the order they were added; one added during its own phase
    // first runs the next time that phase comes round.
    [[nodiscard]] static FrameHook Add(FramePhase phase, std::function<void()> callback);
    static void Run(FramePhase phase);
    // Drops the slots of removed callbacks; not during a phase.
    static void Compact();
};

}  // namespace engine
