/*
 * Drives the streak from one clock, elapsed_, which OnFrame advances and wraps. SweepProgress
 * turns it into a fraction, and Place turns that into a position or hides the streak.
 */
#include "framework/services/ads/UIShiny.h"

#include <algorithm>

#include "platform/time/Clock.h"

namespace corvane {

void UIShiny::SetTiming(float sweepSeconds, float pauseSeconds) {
    // The floor keeps the divisor in SweepProgress above zero.
    sweepSeconds_ = std::max(0.05f, sweepSeconds);
    pauseSeconds_ = std::max(0.0f, pauseSeconds);
}

void UIShiny::Play() {
    elapsed_ = 0.0;
    Place();
}

float UIShiny::SweepProgress() const {
    // With the default timing, 0.35 s gives 0.5, and from 0.7 s until the wrap at 2.5 s the result
    // is -1.
    return elapsed_ < sweepSeconds_ ? static_cast<float>(elapsed_ / sweepSeconds_) : -1.0f;
}

void UIShiny::OnEnabled() {
    Play();
}

void UIShiny::OnDisabled() {
    // Otherwise the streak would stay frozen mid-sweep.
    if (streak_) {
        streak_->Object().SetActive(false);
    }
}

void UIShiny::OnFrame() {
    elapsed_ += engine::Clock::UnscaledDeltaTime();
    if (elapsed_ >= sweepSeconds_ + pauseSeconds_) {
        elapsed_ = 0.0;
    }
    Place();
}

// The streak's rectangle hangs from the left edge of its parent (the mask over the button) and
// moves from fully left of it to fully right of it.
void UIShiny::Place() {
    if (!streak_) {
        return;
    }
    const float progress = SweepProgress();
    engine::SceneObject& object = streak_->Object();
    object.SetActive(progress >= 0.0f);
    auto* rect = object.GetComponent<engine::RectPlacement>();
    const engine::SceneObject* parent = object.Parent();
    auto* parentRect = parent ? parent->GetComponent<engine::RectPlacement>() : nullptr;
    if (progress < 0.0f || !rect || !parentRect) {
        return;
    }
    const std::optional<engine::UiRect> area = parentRect->LocalRect();
    const float width = area ? area->size.x : 0.0f;
    const float streakWidth = rect->Size().x;
    rect->SetAnchorMin({0.0f, 0.5f});
    rect->SetAnchorMax({0.0f, 0.5f});
    // For a width of 200 and a streak of 50, the left edge runs from -50 to 200 and is 75 halfway.
    // With pivot 0.5, x is then 100, the middle.
    const float leftEdge = -streakWidth + progress * (width + streakWidth);
    const float x = leftEdge + rect->Pivot().x * streakWidth;
    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

}  // namespace corvane
