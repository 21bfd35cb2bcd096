/*
 * Keeps one inactive object alive across scene loads and, once Show activates it, lets OnFrame run
 * the stored action and then hide the object.
 */
#include "framework/services/ads/AdsInterVideoTipCanvas.h"

#include <utility>

#include "platform/core/SceneObject.h"
#include "platform/time/Clock.h"

namespace corvane {

void AdsInterVideoTipCanvas::OnCreated() {
    engine::KeepAcrossSceneLoads(Object());
    Object().SetActive(false);
}

void AdsInterVideoTipCanvas::Show(std::function<void()> onFullScreenVideoTipShowed) {
    onFullScreenVideoTipShowed_ = std::move(onFullScreenVideoTipShowed);
    openTime_ = engine::Clock::RealTimeSinceStartup();
    Object().SetActive(true);
}

void AdsInterVideoTipCanvas::OnFrame() {
    const double shownFor = engine::Clock::RealTimeSinceStartup() - openTime_;
    if (shownFor > kRequestAfterSeconds) {
        // Emptied before it runs, so later frames find nothing to repeat.
        if (auto request = std::exchange(onFullScreenVideoTipShowed_, nullptr)) {
            request();
        }
    }
    // Not an else: a first frame at 1.6 s both runs the action and closes.
    if (shownFor > kCloseAfterSeconds) {
        Object().SetActive(false);
    }
}

}  // namespace corvane
