/*
 * Runs a background scene load as a frame-by-frame task and holds it back until the caller permits
 * the switch. The task and its callers communicate through one shared LoadState: the task
 * publishes progress and status, and the caller writes Activate into the same status field.
 */
#include "framework/time/ScenesManager.h"

#include "platform/core/Runtime.h"

namespace corvane {
namespace {

struct LoadState {
    float loadingProgress = 0;
    corvane::SceneLoadStatus status = corvane::SceneLoadStatus::Done;
    std::shared_ptr<engine::SceneLoad> asyncOperation;
};

LoadState& Shared() {
    static LoadState state;
    return state;
}

}  // namespace

void ScenesManager::LoadScene(std::string_view sceneName) {
    // Without a manager there is nothing to run the task on, so the request is dropped. The name
    // is copied into a string the task owns.
    if (ScenesManager* manager = Instance()) {
        manager->StartTask(LoadSceneAsync(std::string(sceneName)));
    }
}

engine::Task ScenesManager::LoadSceneAsync(std::string sceneName) {
    LoadState& state = Shared();
    state.asyncOperation = engine::Runtime::LoadSceneInBackground(sceneName);
    // Activation is turned off before the first wait, so the scene cannot take over before the
    // caller agrees.
    state.asyncOperation->AllowActivation(false);
    state.loadingProgress = 0;
    state.status = corvane::SceneLoadStatus::Loading;
    // Keep our own handle: a second load started meanwhile replaces the shared one.
    const std::shared_ptr<engine::SceneLoad> load = state.asyncOperation;
    while (!load->IsDone()) {
        state.loadingProgress = load->Progress();
        if (load->Progress() >= engine::SceneLoad::kHeldProgress) {
            // Activate must be read before the status is overwritten below, or the caller's
            // request would be lost. Once it is seen, activation stays allowed although the status
            // reads WaitForActivation again.
            if (state.status == corvane::SceneLoadStatus::Activate) {
                load->AllowActivation(true);
            }
            state.status = corvane::SceneLoadStatus::WaitForActivation;
        }
        co_await engine::NextFrame();
    }
}

float ScenesManager::LoadingProgress() {
    return Shared().loadingProgress;
}

void ScenesManager::SetLoadingProgress(float progress) {
    Shared().loadingProgress = progress;
}

corvane::SceneLoadStatus ScenesManager::SceneLoadStatus() {
    return Shared().status;
}

void ScenesManager::SetSceneLoadStatus(corvane::SceneLoadStatus status) {
    Shared().status = status;
}

void ScenesManager::ResetLoadForTests() {
    // Assigns into the same static object, so references to it stay valid.
    Shared() = LoadState{};
}

}  // namespace corvane
