/*
 * Declares an adapter through which a run loop written against FrameDriver reaches the engine; it
 * has no data members, so every instance acts on the same Runtime.
 */
#pragma once

#include "platform/app/FrameDriver.h"

namespace watersort {

// The run loop's engine: the engine's Runtime.
class RuntimeFrameDriver final : public engine::FrameDriver {
public:
    void RunFrame(double unscaledDeltaSeconds) override;
    bool FrameIsPresentable() const override;
    void Repaint() override;
    void NotifyPause(bool paused) override;
    void NotifyFocus(bool focused) override;
    void NotifyQuit() override;
    bool QuitRequested() const override;
    int TargetFrameRate() const override;
    void Shutdown() override;
};

}  // namespace watersort
