#include "framework/tween/TweenManagerComponent.h"

#include "framework/tween/TweenManager.h"
#include "platform/time/Clock.h"

namespace corvane {
namespace {

// Inside a physics step the clock's delta is the step itself.
TweenTimeStep CurrentStep() {
    const double delta = engine::Clock::DeltaTime();
    const double unscaled = engine::Clock::InPhysicsStep() ? delta : engine::Clock::UnscaledDeltaTime();
    return TweenTimeStep{static_cast<float>(delta), static_cast<float>(unscaled), engine::Clock::TimeScale()};
}

}  // namespace

void TweenManagerComponent::OnFrame() {
    TweenManager::Update(CurrentStep());
}

void TweenManagerComponent::OnPhysicsStep() {
    TweenManager::FixedUpdate(CurrentStep());
}

void TweenManagerComponent::OnAfterFrame() {
    TweenManager::LateUpdate(CurrentStep());
}

}  // namespace corvane
