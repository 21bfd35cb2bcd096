#pragma once

#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

#include "framework/services/ads/BannerPos.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectPlacement.h"

namespace corvane {

// Where a native ad given in screen pixels lands on a canvas of scale factor `scale`: the pixel
// values divided by the scale, each cut toward zero; y runs down the screen, so it is negated.
struct NativeAdLayout {
    glm::vec2 anchoredPosition;
    glm::vec2 size;
};
NativeAdLayout NativeAdLayoutFor(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                                 float scale);

// The overlay of the ads stand-in (template "AdsDummyCanvas"): a banner strip, an interstitial
// and a reward video whose buttons close them or grant the reward, and a native-ad frame. The
// game's sound is muted while a full-screen ad is up.
class AdsDummyCanvas : public engine::Component {
public:
    static constexpr std::string_view kTemplate = "AdsDummyCanvas";

    void SetBannerPosition(BannerPos bannerPos);
    void ShowBanner(BannerPos bannerPos);
    void HideBanner();
    void ShowInterstitial();
    void CloseInterstitial();
    void ShowRewardedVideo();
    // Closed before the end: no reward.
    void CloseRewardedVideo();
    void ShowNativeAd(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
    void CloseNativeAd();

    // The template's parts, set from its values (paths from the overlay's root).
    struct Parts {
        engine::Ref<engine::SceneObject> bannerObject;
        engine::Ref<engine::SceneObject> interstitialObject;
        engine::Ref<engine::SceneObject> rewardedVideoObject;
        engine::Ref<engine::SceneObject> nativeContainer;
        engine::Ref<engine::SceneObject> nativeObject;
        engine::Ref<engine::Button> closeInterstitial;
        engine::Ref<engine::Button> closeRewardedVideo;
        engine::Ref<engine::Button> closeNativeAd;
        engine::Ref<engine::Button> getVideoReward;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }
    const Parts& GetParts() const { return parts_; }

protected:
    void OnCreated() override;

private:
    void OnCloseInter() { CloseInterstitial(); }
    void OnCloseReward() { CloseRewardedVideo(); }
    void OnCloseNativeAd() { CloseNativeAd(); }
    // The reward button: the video counts as watched to the end.
    void GetVideoReward();
    void OnVideoWatched();
    float CanvasScaleFactor() const;

    Parts parts_;
    engine::Ref<engine::RectPlacement> bannerRect_;
    engine::Ref<engine::RectPlacement> nativeRect_;
    engine::Ref<engine::Canvas> canvas_;
};

}  // namespace corvane
