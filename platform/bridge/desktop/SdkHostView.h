#pragma once

#include <string_view>

namespace engine {

// What the player sees of the desktop host's ads. The host keeps the state and the timing; a
// view only draws it and reports the player's close buttons back to the host.
class SdkHostView {
public:
    enum class BannerEdge { Bottom, Top };

    virtual ~SdkHostView() = default;

    virtual void ShowRewardVideo(std::string_view sceneId) = 0;
    // fraction 0..1 of the video played, whole seconds left.
    virtual void SetRewardVideoProgress(float fraction, int secondsLeft) = 0;
    virtual void HideRewardVideo() = 0;
    virtual void ShowInterstitial(std::string_view sceneId) = 0;
    virtual void HideInterstitial() = 0;
    virtual void ShowBanner(std::string_view sceneId, BannerEdge edge) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace engine
