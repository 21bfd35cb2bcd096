#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/Singleton.h"
#include "framework/services/ads/AdsDummyCanvas.h"
#include "framework/services/ads/IAdsHandler.h"
#include "framework/services/ads/PendingRewardVideo.h"

namespace corvane {

// Ads without the SDK, on the "AdsDummyCanvas" overlay: interstitials are always there, reward
// videos never report ready but play when asked, and the overlay's buttons close an ad or grant
// the reward.
class AdsDummyHandler : public Singleton<AdsDummyHandler>, public IAdsHandler {
public:
    static constexpr std::string_view kTypeName = "AdsDummyHandler";

    // Makes the overlay from its template.
    void Init() override;
    void ShowSplash() override {}
    void ShowBanner(std::string_view sceneId, std::string_view adKey, BannerPos bannerPos) override;
    void HideBanner() override;
    bool IsInterVideoReady() override { return true; }
    void ShowInterVideo(std::string_view sceneId, std::string_view adKey) override;
    bool IsRewardVideoReady() override { return false; }
    void ShowRewardVideo(std::string_view sceneId, std::string_view adKey, AdVideoCallback callback) override;

    virtual const std::string& RewardVideoId() const { return pending_.SceneId(); }
    virtual void SetRewardVideoId(std::string sceneId) { pending_.SetSceneId(std::move(sceneId)); }
    // A fair coin flip.
    virtual bool IsNativeAdReady();
    virtual void ShowNativeAd(std::string_view sceneId, std::string_view adKey, std::int32_t x,
                              std::int32_t y, std::int32_t width, std::int32_t height);
    virtual void HideNativeAd();

    // Pays the pending reward once; a second report without a new request pays nothing.
    void OnRewardVideoWatched();

    bool IsInitialized() const { return initialized_; }
    AdsDummyCanvas* Canvas() const { return adsDummyCanvas_.Get(); }

private:
    PendingRewardVideo pending_;
    engine::Ref<AdsDummyCanvas> adsDummyCanvas_;
    bool initialized_ = false;
};

}  // namespace corvane
