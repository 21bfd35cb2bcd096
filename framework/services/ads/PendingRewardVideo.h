#pragma once

#include <string>

#include "framework/services/ads/IAdsHandler.h"

namespace corvane {

// The reward video a handler is waiting on. A new request replaces the one before, so only the
// latest can be paid; a completion report pays it once and leaves nothing pending.
class PendingRewardVideo {
public:
    const std::string& SceneId() const { return sceneId_; }
    void SetSceneId(std::string sceneId) { sceneId_ = std::move(sceneId); }
    bool HasCallback() const { return static_cast<bool>(callback_); }

    void Replace(std::string sceneId, IAdsHandler::AdVideoCallback callback);
    // Forgets the request first, then runs its callback: a reward that asks for another video
    // keeps that new request pending.
    void Complete();

private:
    std::string sceneId_;
    IAdsHandler::AdVideoCallback callback_;
};

}  // namespace corvane
