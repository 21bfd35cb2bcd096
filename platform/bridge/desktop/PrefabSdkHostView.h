#pragma once

#include <functional>
#include <string_view>

#include "platform/bridge/desktop/SdkHostView.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/OverlayTemplate.h"

namespace engine {

// The host's overlays, drawn from the template "SdkHostOverlay" above all of the game's UI:
// "rewardVideo" (with "progress/fill", "countdown", "scene" and "btnClose"), "interstitial"
// (with "scene" and "btnClose") and "banner" (with "scene"). Made on first need and kept in the
// persistent scene for the run; without the template the host works on, unseen, after one warning.
class PrefabSdkHostView : public SdkHostView {
public:
    static constexpr std::string_view kTemplate = "SdkHostOverlay";

    struct Buttons {
        std::function<void()> closeRewardVideo;
        std::function<void()> closeInterstitial;
    };

    explicit PrefabSdkHostView(Buttons buttons) : buttons_(std::move(buttons)) {}

    void ShowRewardVideo(std::string_view sceneId) override;
    void SetRewardVideoProgress(float fraction, int secondsLeft) override;
    void HideRewardVideo() override;
    void ShowInterstitial(std::string_view sceneId) override;
    void HideInterstitial() override;
    void ShowBanner(std::string_view sceneId, BannerEdge edge) override;
    void HideBanner() override;

private:
    SceneObject* Overlay();
    SceneObject* Part(std::string_view path);
    void ShowPart(std::string_view path, std::string_view sceneId);
    void HidePart(std::string_view path);

    Buttons buttons_;
    OverlayTemplate overlay_{kTemplate, "[DesktopHost]", "the host's ads play unseen"};
};

}  // namespace engine
