#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Component.h"

namespace corvane {

// The notice shown before an interstitial (template "AdsInterVideoTipCanvas"). It asks for the
// interstitial once, at the first frame more than 1.0 s of real time after it opened, and is gone
// after 1.5 s; real time, so a paused game (time scale 0) does not hold it up.
class AdsInterVideoTipCanvas : public engine::Component {
public:
    static constexpr std::string_view kTemplate = "AdsInterVideoTipCanvas";
    static constexpr double kRequestAfterSeconds = 1.0;
    static constexpr double kCloseAfterSeconds = 1.5;

    // A second Show while the notice is up replaces the pending action and restarts the timing.
    void Show(std::function<void()> onFullScreenVideoTipShowed);

    double OpenTime() const { return openTime_; }
    bool HasPendingAction() const { return static_cast<bool>(onFullScreenVideoTipShowed_); }

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    std::function<void()> onFullScreenVideoTipShowed_;
    double openTime_ = 0;
};

}  // namespace corvane
