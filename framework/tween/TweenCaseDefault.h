#pragma once

#include "framework/tween/TweenCase.h"

namespace corvane {

// Waits its duration and applies nothing: the base of delayed calls.
class TweenCaseDefault : public TweenCase {
public:
    bool Validate() override { return true; }
    void Invoke() override {}
    void DefaultComplete() override {}
};

}  // namespace corvane
