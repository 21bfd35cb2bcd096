#pragma once

#include <cfloat>
#include <utility>

#include "framework/tween/TweenCase.h"

namespace corvane {

// Calls back after a number of ticks of its kind instead of after a time. Its duration is the
// largest float, so only the frame check ends it.
class TweenCaseNextFrame : public TweenCase {
public:
    TweenCaseNextFrame(TweenCallback callback, int framesOffset)
        : callback(std::move(callback)), framesOffset(framesOffset) {
        SetTime(FLT_MAX);
    }

    TweenCase& StartTween() override {
        resultFrame = framesOffset + FramesCount();
        return TweenCase::StartTween();
    }
    bool Validate() override { return true; }
    void Invoke() override {
        if (CheckFrameState()) {
            Complete();
        }
    }
    void DefaultComplete() override { callback(); }
    bool CheckFrameState() const { return FramesCount() >= resultFrame; }

protected:
    // The tick counter of the kind this case counts.
    virtual int FramesCount() const = 0;

private:
    TweenCallback callback;
    int resultFrame = 0;
    int framesOffset;
};

class TweenCaseUpdateNextFrame : public TweenCaseNextFrame {
public:
    using TweenCaseNextFrame::TweenCaseNextFrame;

protected:
    int FramesCount() const override;
};

class TweenCaseFixedUpdateNextFrame : public TweenCaseNextFrame {
public:
    using TweenCaseNextFrame::TweenCaseNextFrame;

protected:
    int FramesCount() const override;
};

class TweenCaseLateUpdateNextFrame : public TweenCaseNextFrame {
public:
    using TweenCaseNextFrame::TweenCaseNextFrame;

protected:
    int FramesCount() const override;
};

}  // namespace corvane
