#pragma once

#include <functional>
#include <string_view>

#include "framework/services/ads/BannerPos.h"

namespace corvane {

// What the ads façade forwards to. Note the order: scene id first, ad key second.
class IAdsHandler {
public:
    // Run once when a reward video was watched to the end; there is no failure report.
    using AdVideoCallback = std::function<void()>;

    virtual ~IAdsHandler() = default;

    virtual void Init() = 0;
    virtual void ShowSplash() = 0;
    virtual void ShowBanner(std::string_view sceneId, std::string_view adKey, BannerPos bannerPos) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsInterVideoReady() = 0;
    virtual void ShowInterVideo(std::string_view sceneId, std::string_view adKey) = 0;
    virtual bool IsRewardVideoReady() = 0;
    virtual void ShowRewardVideo(std::string_view sceneId, std::string_view adKey,
                                 AdVideoCallback callback) = 0;
};

}  // namespace corvane
