/*
 * Runs a dialog's opening and closing as two tween sequences over the same scale and opacity.
 * Attach finds the targets and builds a paused opening that PlayOpen rewinds and replays, while
 * PlayClose builds a new closing each time. Each of the two halts the other's sequence first, so
 * that they do not pull at the same values.
 */
#include "framework/ui/DialogAnimation.h"

#include <glm/vec3.hpp>

#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace corvane {

DialogAnimation::~DialogAnimation() {
    // A pending whenHidden may refer to the page, so it must not outlive this object.
    Stop();
}

void DialogAnimation::Attach(engine::Component& page, Timing timing) {
    Stop();
    timing_ = timing;
    rect_ = page.GetComponent<engine::RectPlacement>();
    if (!rect_) {
        return;
    }
    group_ = page.GetComponent<engine::GroupOpacity>();
    if (!group_) {
        group_ = &page.AddComponent<engine::GroupOpacity>();
    }
    rect_->GetTransform().SetLocalScale(glm::vec3(0.0f));
    group_->SetOpacity(0.0f);
    BuildOpening();
}

void DialogAnimation::BuildOpening() {
    opening_ = engine::Tweens::Sequence(engine::TweenTargetOf(*rect_))
                   .Then(engine::Tweens::FadeTo(*group_, 1.0f, timing_.fadeInSeconds))
                   .With(engine::Tweens::ScaleTo(*rect_, 1.0f, timing_.scaleInSeconds))
                   .Wait(timing_.holdSeconds)
                   .WithClock(engine::TweenClock::Unscaled)
                   .Reusable()
                   .Paused();
}

void DialogAnimation::PlayOpen() {
    closing_.Kill();
    if (!rect_ || !group_) {
        return;
    }
    // Every value is taken when its tween begins, so the opening starts from nothing only when
    // the dialog stands at nothing.
    rect_->GetTransform().SetLocalScale(glm::vec3(0.0f));
    group_->SetOpacity(0.0f);
    // Stop (or anyone killing the page's tweens) ends the opening for good: build it again.
    if (!opening_.IsActive()) {
        BuildOpening();
    }
    opening_.Restart();
}

void DialogAnimation::PlayClose(std::function<void()> whenHidden) {
    // Paused rather than killed, so that the next PlayOpen can restart it without building it
    // again.
    opening_.Pause();
    // Drops the whenHidden of a closing still under way, so a second call replaces the first.
    closing_.Kill();
    if (!rect_ || !group_) {
        whenHidden();
        return;
    }
    closing_ = engine::Tweens::Sequence(engine::TweenTargetOf(*rect_))
                   .Then(engine::Tweens::ScaleTo(*rect_, 0.0f, timing_.scaleOutSeconds));
    if (timing_.fadeOut) {
        // Shares the shrink's duration so that both end together.
        closing_ = closing_.With(engine::Tweens::FadeTo(*group_, 0.0f, timing_.scaleOutSeconds));
    }
    closing_ = closing_.WithClock(engine::TweenClock::Unscaled).WhenComplete(std::move(whenHidden));
}

void DialogAnimation::Stop() {
    opening_.Kill();
    closing_.Kill();
}

}  // namespace corvane
