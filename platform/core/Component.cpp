/*
 * Ties a component's life to the frame machinery. Construction takes the object named by the
 * current ConstructionScope and enlists the component with Lifecycle; destruction undoes this.
 * Enabling, tasks and Destroy are handed on to Lifecycle, TaskScheduler and Destruction.
 */
#include "platform/core/Component.h"

#include "platform/core/Lifecycle.h"
#include "platform/core/SceneObject.h"

namespace engine {

Component::Component()
    : object_(detail::ConstructionScope::Owner()), anchor_(std::make_shared<detail::Anchor<Component>>()) {
    // Components are made through AddComponent, which names their object before construction.
    anchor_->target = this;
    detail::Lifecycle::Enlist(*this);
}

Component::~Component() {
    // Cleared first, because stopping the tasks runs the destructors of their locals, and code
    // there must not reach this half-destroyed component through the anchor.
    anchor_->target = nullptr;
    TaskScheduler::StopAllOwnedBy(*this);
    detail::Lifecycle::Delist(*this);
}

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    detail::Lifecycle::Sync(*this);
}

TaskHandle Component::StartTask(Task task) {
    return TaskScheduler::Start(*this, std::move(task));
}

void Component::StopTask(TaskHandle handle) {
    TaskScheduler::Stop(handle);
}

void Component::StopAllTasks() {
    TaskScheduler::StopAllOwnedBy(*this);
}

void Component::OnPhysicsStep() {
    unusedHooks_ |= kPhysicsStep;
}
void Component::OnFrame() {
    unusedHooks_ |= kFrame;
}
void Component::OnAfterFrame() {
    unusedHooks_ |= kAfterFrame;
}
void Component::OnRepaint() {
    unusedHooks_ |= kRepaint;
}

void Destroy(Component& component) {
    detail::Destruction::Request(component);
}

}  // namespace engine
