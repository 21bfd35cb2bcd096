/*
 * Ties each next-frame case to the scheduler's tick counter of its own kind, which the base class
 * compares with the target frame.
 */
#include "framework/tween/TweenCaseNextFrame.h"

#include "framework/tween/TweenManager.h"

namespace corvane {

int TweenCaseUpdateNextFrame::FramesCount() const {
    return TweenManager::UpdateFramesCount();
}

int TweenCaseFixedUpdateNextFrame::FramesCount() const {
    return TweenManager::FixedUpdateFramesCount();
}

int TweenCaseLateUpdateNextFrame::FramesCount() const {
    return TweenManager::LateUpdateFramesCount();
}

}  // namespace corvane
