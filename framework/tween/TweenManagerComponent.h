#pragma once

#include <string_view>

#include "framework/core/Singleton.h"

namespace corvane {

// Drives the static TweenManager from the engine frame: its every-frame list in the frame, its
// physics-step list in each physics step and its after-frame list after the frame. Created on
// first access on an object named "TweenManager" that survives scene loads.
class TweenManagerComponent : public Singleton<TweenManagerComponent> {
public:
    static constexpr std::string_view kTypeName = "TweenManager";

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;
};

}  // namespace corvane
