/*
 * Forwards ad requests to the overlay canvas that Init makes, so Init has to run before a request
 * can put anything on screen. Each call that needs the canvas checks it first and skips it when
 * there is none. A reward request waits in pending_ until OnRewardVideoWatched completes it.
 */
#include "framework/services/ads/AdsDummyHandler.h"

#include "framework/services/ServiceComponentTypes.h"
#include "platform/audio/Audio.h"
#include "platform/base/Log.h"
#include "platform/core/Prefab.h"
#include "platform/time/Random.h"

namespace corvane {

void AdsDummyHandler::Init() {
    RegisterServiceComponentTypes();
    if (engine::SceneObject* overlay = engine::Prefabs::Instantiate(AdsDummyCanvas::kTemplate)) {
        adsDummyCanvas_ = overlay->GetComponentInChildren<AdsDummyCanvas>(true);
    }
    // Set even when the template gave no overlay, so IsInitialized() can be true while Canvas() is
    // null.
    initialized_ = true;
}

void AdsDummyHandler::ShowBanner(std::string_view sceneId, std::string_view, BannerPos bannerPos) {
    engine::Log::Infof("ShowBanner {} {}", sceneId, BannerPosName(bannerPos));
    if (adsDummyCanvas_) {
        adsDummyCanvas_->ShowBanner(bannerPos);
    }
}

void AdsDummyHandler::HideBanner() {
    engine::Log::Info("HideBanner");
    if (adsDummyCanvas_) {
        adsDummyCanvas_->HideBanner();
    }
}

void AdsDummyHandler::ShowInterVideo(std::string_view, std::string_view) {
    engine::Audio::SetListenerVolume(0.0f);
    if (adsDummyCanvas_) {
        adsDummyCanvas_->ShowInterstitial();
    }
}

void AdsDummyHandler::ShowRewardVideo(std::string_view sceneId, std::string_view, AdVideoCallback callback) {
    engine::Log::Infof("ShowRewardVideo {}", sceneId);
    // Stored before the overlay opens, so that a watched report finds the request. The scene id is
    // copied because the caller's view need not outlive this call.
    pending_.Replace(std::string(sceneId), std::move(callback));
    if (adsDummyCanvas_) {
        adsDummyCanvas_->ShowRewardedVideo();
    }
    engine::Audio::SetListenerVolume(0.0f);
}

bool AdsDummyHandler::IsNativeAdReady() {
    // The upper bound is exclusive, so the draw is 0 or 1. Every call draws again, and two calls
    // in a row can disagree.
    const bool ready = engine::Random::Range(0, 2) == 1;
    engine::Log::Infof("IsNativeAdReady {}", ready ? "True" : "False");
    return ready;
}

void AdsDummyHandler::ShowNativeAd(std::string_view sceneId, std::string_view, std::int32_t x, std::int32_t y,
                                   std::int32_t width, std::int32_t height) {
    engine::Log::Infof("ShowNativeAd {}", sceneId);
    if (adsDummyCanvas_) {
        adsDummyCanvas_->ShowNativeAd(x, y, width, height);
    }
}

void AdsDummyHandler::HideNativeAd() {
    engine::Log::Info("HideNativeAd");
    if (adsDummyCanvas_) {
        adsDummyCanvas_->CloseNativeAd();
    }
}

void AdsDummyHandler::OnRewardVideoWatched() {
    engine::Log::Info("OnRewardVideoWatched");
    pending_.Complete();
}

}  // namespace corvane
