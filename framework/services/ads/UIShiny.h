#pragma once

#include "framework/services/ads/ShineEffect.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"

namespace corvane {

// The light that sweeps across a ready reward button: a streak image (under a RectMask that
// keeps it on the button) crosses from the left edge to the right in sweepSeconds, then rests
// for pauseSeconds, over and over while the component is enabled, on real time so that neither a
// speed-up nor a paused game changes it. Play starts a sweep at once.
class UIShiny : public engine::Component, public ShineEffect {
public:
    static constexpr float DefaultSweepSeconds = 0.7f;
    static constexpr float DefaultPauseSeconds = 1.8f;

    void SetStreak(engine::Ref<engine::Image> streak) { streak_ = std::move(streak); }
    void SetTiming(float sweepSeconds, float pauseSeconds);

    void Play() override;

    // How far through the current sweep the streak is (0..1), or a negative value while it rests.
    float SweepProgress() const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    void Place();

    engine::Ref<engine::Image> streak_;
    float sweepSeconds_ = DefaultSweepSeconds;
    float pauseSeconds_ = DefaultPauseSeconds;
    // Real seconds since the current sweep began.
    double elapsed_ = 0.0;
};

}  // namespace corvane
