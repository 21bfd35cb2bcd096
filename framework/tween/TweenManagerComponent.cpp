#include "framework/tween/TweenManagerComponent.h"

#include "framework/tween/TweenManager.h"
#include "platform/time/Clock.h"

namespace corvane {
namespace {

// Inside a physics step the clock's deltas are those of the step itself.
TweenTimeStep CurrentStep() {
    return TweenTimeStep{static_cast<float>(engine::Clock::DeltaTime()),
                         static_cast<float>(engine::Clock::UnscaledDeltaTime()), engine::Clock::TimeScale()};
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
