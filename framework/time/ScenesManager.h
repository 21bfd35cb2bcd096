#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "framework/time/SceneLoadStatus.h"
#include "platform/core/FrameTask.h"
#include "platform/core/SceneLoad.h"

namespace corvane {

// Loads a scene in the background and lets the caller choose when it takes over: once
// SceneLoadStatus() reads WaitForActivation the caller writes Activate, and on the next frame
// the loaded scene replaces the current ones. A caller that never writes Activate keeps the
// load waiting. The task runs on this manager, which survives the switch. Main thread only.
class ScenesManager : public Singleton<ScenesManager> {
public:
    static constexpr std::string_view kTypeName = "ScenesManager";

    static void LoadScene(std::string_view sceneName);
    static engine::Task LoadSceneAsync(std::string sceneName);

    static float LoadingProgress();
    static void SetLoadingProgress(float progress);
    static corvane::SceneLoadStatus SceneLoadStatus();
    static void SetSceneLoadStatus(corvane::SceneLoadStatus status);

    // No load, progress 0, status Done: the state at the start of a run (tests).
    static void ResetLoadForTests();
};

}  // namespace corvane
