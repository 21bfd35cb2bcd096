#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "framework/services/ads/IAdsHandler.h"
#include "framework/services/ads/PendingRewardVideo.h"
#include "platform/bridge/HostMessages.h"
#include "platform/bridge/JavaClass.h"

namespace corvane {

// Ads through the publisher's SDK. The SDK calls "OnRewardVideoWatched" on this handler's
// object (named after the class) when a video was watched to the end; only then is the pending
// reward paid.
class AdsTobrinAndroidHandler : public Singleton<AdsTobrinAndroidHandler>,
                                public IAdsHandler,
                                public engine::HostMessageReceiver {
public:
    static constexpr std::string_view kTypeName = "AdsTobrinAndroidHandler";

    // Takes the host class and starts loading every kind of ad.
    void Init() override;
    void ShowSplash() override {}
    void ShowBanner(std::string_view sceneId, std::string_view adKey, BannerPos bannerPos) override;
    void HideBanner() override;
    bool IsInterVideoReady() override;
    void ShowInterVideo(std::string_view sceneId, std::string_view adKey) override;
    bool IsRewardVideoReady() override;
    // Nothing is kept when the SDK has reward videos switched off: that callback never runs.
    void ShowRewardVideo(std::string_view sceneId, std::string_view adKey, AdVideoCallback callback) override;

    // The scene id of the pending reward video; empty when none.
    virtual const std::string& RewardVideoId() const { return pending_.SceneId(); }
    virtual void SetRewardVideoId(std::string sceneId) { pending_.SetSceneId(std::move(sceneId)); }
    virtual bool IsNativeAdReady();
    virtual void ShowNativeAd(std::string_view sceneId, std::string_view adKey, std::int32_t x,
                              std::int32_t y, std::int32_t width, std::int32_t height);
    virtual void HideNativeAd();

    // Pays the pending reward once; a second report without a new request pays nothing.
    void OnRewardVideoWatched();

    void OnHostMessage(std::string_view method, std::string_view argument) override;

private:
    bool CanDisplayRewardVideo();

    static inline engine::JavaClass mainActivity;
    PendingRewardVideo pending_;
};

}  // namespace corvane
