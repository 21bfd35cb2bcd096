#pragma once

#include <utility>

#include "framework/tween/TweenCase.h"

namespace corvane {

// A tween of one value of some object (an audio source's volume, ...).
template <typename TObject, typename TValue>
class TweenCaseFunction : public TweenCase {
protected:
    TweenCaseFunction(TObject tweenObject, TValue startValue, TValue resultValue)
        : tweenObject(std::move(tweenObject)),
          startValue(std::move(startValue)),
          resultValue(std::move(resultValue)) {}

    TObject tweenObject;
    TValue startValue;
    TValue resultValue;
};

}  // namespace corvane
