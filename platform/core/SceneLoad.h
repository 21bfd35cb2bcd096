#pragma once

#include <string>

namespace engine {

// A scene being loaded in the background (Runtime::LoadSceneInBackground). Its progress climbs
// over a few frames and stops at 0.9 until activation is allowed; at the end of the first frame
// that finds it allowed at 0.9, the scene replaces the current one and the load is done
// (progress 1). A load that is never allowed never takes over.
class SceneLoad {
public:
    static constexpr float kHeldProgress = 0.9f;

    explicit SceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    const std::string& SceneName() const { return sceneName_; }
    float Progress() const { return progress_; }
    void AllowActivation(bool allow) { activationAllowed_ = allow; }
    bool ActivationAllowed() const { return activationAllowed_; }
    bool IsDone() const { return done_; }
    // The scene name was not registered; the load is done at once and nothing changes.
    bool Failed() const { return failed_; }

    // Driven by the Runtime at the end of every frame; true when the scene should switch now.
    bool AdvanceOneFrame();
    void MarkDone(bool failed);

private:
    std::string sceneName_;
    float progress_ = 0;
    bool activationAllowed_ = false;
    bool done_ = false;
    bool failed_ = false;
};

}  // namespace engine
