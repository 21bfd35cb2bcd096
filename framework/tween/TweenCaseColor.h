#pragma once

#include <algorithm>
#include <functional>
#include <utility>

#include "framework/tween/TweenCase.h"
#include "platform/render/Color.h"

namespace corvane {

// Interpolates each channel; unlike float tweens the eased progress is held to 0..1, so a colour
// never leaves the range between its two ends.
class TweenCaseColor : public TweenCase {
public:
    TweenCaseColor(engine::Color startValue, engine::Color resultValue,
                   std::function<void(engine::Color)> callback)
        : startValue(startValue), resultValue(resultValue), callback(std::move(callback)) {}

    bool Validate() override { return true; }
    void Invoke() override {
        callback(engine::Lerp(startValue, resultValue, std::clamp(EasedState(), 0.0f, 1.0f)));
    }
    void DefaultComplete() override { callback(resultValue); }

private:
    engine::Color startValue;
    engine::Color resultValue;
    std::function<void(engine::Color)> callback;
};

}  // namespace corvane
