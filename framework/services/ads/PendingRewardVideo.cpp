/*
 * Holds one scene id and callback at a time.
 */
#include "framework/services/ads/PendingRewardVideo.h"

#include <utility>

namespace corvane {

void PendingRewardVideo::Replace(std::string sceneId, IAdsHandler::AdVideoCallback callback) {
    sceneId_ = std::move(sceneId);
    callback_ = std::move(callback);
}

void PendingRewardVideo::Complete() {
    // A moved-from std::function has an unspecified value, so exchange sets null explicitly.
    IAdsHandler::AdVideoCallback paid = std::exchange(callback_, nullptr);
    sceneId_.clear();
    if (paid) {
        paid();
    }
}

}  // namespace corvane
