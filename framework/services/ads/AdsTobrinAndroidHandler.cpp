/*
 * Translates ad requests into static calls on the Java host class, by method name. Init fetches
 * that class and has to run first, because the other calls go through it. Reward videos take a
 * round trip: ShowRewardVideo stores the callback and calls the host, and a later host message
 * reaches OnHostMessage, which completes the stored request. The ad key is not used; the scene id
 * alone names the placement.
 */
#include "framework/services/ads/AdsTobrinAndroidHandler.h"

#include "framework/services/android/MainActivity.h"
#include "platform/base/Log.h"

namespace corvane {
namespace {

std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void AdsTobrinAndroidHandler::Init() {
    // The member is static, so all instances share this class reference. It must be assigned
    // before the load calls below.
    mainActivity = engine::JavaClass::ForName(kMainActivityClassName);
    mainActivity.CallStatic("LoadInterstitial");
    mainActivity.CallStatic("LoadRewardVideo");
    mainActivity.CallStatic("LoadFullScreenVideo");
    mainActivity.CallStatic("LoadNativeAd");
}

void AdsTobrinAndroidHandler::ShowBanner(std::string_view sceneId, std::string_view, BannerPos bannerPos) {
    const std::string position = BannerPosName(bannerPos);
    engine::Log::Infof("AdsTobrinAndroidHandler ShowBanner{} {}", sceneId, position);
    mainActivity.CallStatic("ShowBanner", {sceneId, position});
}

void AdsTobrinAndroidHandler::HideBanner() {
    engine::Log::Info("AdsTobrinAndroidHandler HideBanner");
    mainActivity.CallStatic("HideBanner");
}

bool AdsTobrinAndroidHandler::IsInterVideoReady() {
    engine::Log::Info("AdsTobrinAndroidHandler IsInterVideoReady");
    // Interstitials are served by the host's full-screen video. This query and the call in
    // ShowInterVideo must name the same kind of ad, or readiness would describe a different one.
    return mainActivity.CallStaticBool("IsFullScreenVideoReady");
}

void AdsTobrinAndroidHandler::ShowInterVideo(std::string_view sceneId, std::string_view) {
    engine::Log::Infof("AdsTobrinAndroidHandler ShowInterVideo {}", sceneId);
    mainActivity.CallStatic("ShowFullScreenVideo", {sceneId});
}

bool AdsTobrinAndroidHandler::IsRewardVideoReady() {
    // Asked once and kept, so the logged answer is the one returned.
    const bool ready = mainActivity.CallStaticBool("IsRewardVideoReady");
    engine::Log::Infof("AdsTobrinAndroidHandler IsRewardVideoReady {}", TrueOrFalse(ready));
    return ready;
}

void AdsTobrinAndroidHandler::ShowRewardVideo(std::string_view sceneId, std::string_view,
                                              AdVideoCallback callback) {
    // Checked before anything is stored, so a refused request leaves an earlier pending one in
    // place.
    if (!CanDisplayRewardVideo()) {
        return;
    }
    engine::Log::Infof("AdsTobrinAndroidHandler ShowRewardVideo {}", sceneId);
    // Stored before the host is called, so a report finds the request however soon it arrives.
    pending_.Replace(std::string(sceneId), std::move(callback));
    mainActivity.CallStatic("ShowRewardVideo", {sceneId});
}

bool AdsTobrinAndroidHandler::IsNativeAdReady() {
    engine::Log::Info("AdsTobrinAndroidHandler IsNativeAdReady");
    return mainActivity.CallStaticBool("IsNativeAdReady");
}

void AdsTobrinAndroidHandler::ShowNativeAd(std::string_view sceneId, std::string_view, std::int32_t x,
                                           std::int32_t y, std::int32_t width, std::int32_t height) {
    engine::Log::Info("AdsTobrinAndroidHandler ShowNativeAd");
    mainActivity.CallStatic("ShowNativeAd", {sceneId, x, y, width, height});
}

void AdsTobrinAndroidHandler::HideNativeAd() {
    engine::Log::Info("AdsTobrinAndroidHandler HideNativeAd");
    mainActivity.CallStatic("HideNativeAd");
}

void AdsTobrinAndroidHandler::OnRewardVideoWatched() {
    engine::Log::Info("OnRewardVideoWatched");
    pending_.Complete();
}

void AdsTobrinAndroidHandler::OnHostMessage(std::string_view method, std::string_view) {
    // Matched by exact name, and the message's argument is ignored. Any other message is only
    // logged and changes nothing.
    if (method == "OnRewardVideoWatched") {
        OnRewardVideoWatched();
        return;
    }
    engine::Log::Warningf("AdsTobrinAndroidHandler ignores the SDK's {}", method);
}

// Asked anew for each request, so a change of the switch takes effect at the next one.
bool AdsTobrinAndroidHandler::CanDisplayRewardVideo() {
    return mainActivity.CallStaticBool("IsRewardVideoSwitchON");
}

}  // namespace corvane
