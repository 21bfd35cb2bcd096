/*
 * Each scheduler step calls Invoke, which hands the interpolated value to the callback;
 * DefaultComplete then hands over the exact end value.
 */
#pragma once

#include <functional>
#include <utility>

#include "framework/tween/TweenCase.h"

namespace corvane {

// Reports start + (result - start) * eased progress; overshooting eases overshoot the value.
class TweenCaseFloat : public TweenCase {
public:
    TweenCaseFloat(float startValue, float resultValue, std::function<void(float)> callback)
        : startValue(startValue), resultValue(resultValue), callback(std::move(callback)) {}

    bool Validate() override { return true; }
    // From 2 to 10 at an eased state of 0.25 the callback gets 4.
    void Invoke() override { callback(startValue + (resultValue - startValue) * EasedState()); }
    void DefaultComplete() override { callback(resultValue); }

private:
    float startValue;
    float resultValue;
    std::function<void(float)> callback;
};

}  // namespace corvane
