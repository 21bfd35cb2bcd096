/*
 * Drives the overlay that stands in for real ads, by showing and hiding template parts. OnCreated
 * hides the ad objects, caches their placements and connects the buttons, so SetParts must have
 * been called before it. Full-screen ads also switch the listener volume, and the reward button
 * reports back to AdsDummyHandler. Parts missing from the template are skipped.
 */
#include "framework/services/ads/AdsDummyCanvas.h"

#include <cmath>

#include "framework/services/ads/AdsDummyHandler.h"
#include "platform/audio/Audio.h"
#include "platform/ui/UiTree.h"

namespace corvane {
namespace {

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// A missing button is passed over, so its action simply cannot be triggered from the overlay.
void Wire(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) {
        button->WhenClicked().Add(std::move(action));
    }
}

engine::Ref<engine::RectPlacement> PlacementOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? engine::Ref<engine::RectPlacement>(object->GetComponent<engine::RectPlacement>())
                  : engine::Ref<engine::RectPlacement>();
}

}  // namespace

NativeAdLayout NativeAdLayoutFor(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                                 float scale) {
    // Truncation works alike on both sides of zero. At scale 2, x 101 gives 50.5 and then 50,
    // while y 51 gives -25.5 and then -25, where rounding down would give -26.
    auto cut = [scale](float pixels) { return std::trunc(pixels / scale); };
    return NativeAdLayout{{cut(static_cast<float>(x)), cut(-static_cast<float>(y))},
                          {cut(static_cast<float>(width)), cut(static_cast<float>(height))}};
}

void AdsDummyCanvas::OnCreated() {
    // The overlay has to outlive the scene it was created in.
    engine::KeepAcrossSceneLoads(Object());
    // The scale factor belongs to the root canvas the overlay is drawn on.
    for (engine::SceneObject* at = &Object(); at; at = at->Parent()) {
        // There is no break on purpose of the result: each canvas found higher up replaces the one
        // before, so the topmost remains.
        if (auto* canvas = at->GetComponent<engine::Canvas>()) {
            canvas_ = canvas;
        }
    }
    SetShown(parts_.bannerObject, false);
    SetShown(parts_.interstitialObject, false);
    SetShown(parts_.rewardedVideoObject, false);
    SetShown(parts_.nativeContainer, false);
    bannerRect_ = PlacementOf(parts_.bannerObject);
    nativeRect_ = PlacementOf(parts_.nativeObject);
    Wire(parts_.closeInterstitial, [this] { OnCloseInter(); });
    Wire(parts_.closeRewardedVideo, [this] { OnCloseReward(); });
    Wire(parts_.closeNativeAd, [this] { OnCloseNativeAd(); });
    Wire(parts_.getVideoReward, [this] { GetVideoReward(); });
}

void AdsDummyCanvas::SetBannerPosition(BannerPos bannerPos) {
    // Other positions leave the banner where it was; ShowBanner still shows it.
    if (!bannerRect_ || (bannerPos != BannerPos::Top && bannerPos != BannerPos::Bottom)) {
        return;
    }
    // Pivot and both anchors share this y, and the anchors span x from 0 to 1, so at offset zero
    // the strip stretches across the full width and sits flush with the top or bottom edge.
    const float y = bannerPos == BannerPos::Top ? 1.0f : 0.0f;
    bannerRect_->SetPivot({0.5f, y});
    bannerRect_->SetAnchorMin({0.0f, y});
    bannerRect_->SetAnchorMax({1.0f, y});
    bannerRect_->SetAnchoredPosition({0.0f, 0.0f});
}

void AdsDummyCanvas::ShowBanner(BannerPos bannerPos) {
    SetBannerPosition(bannerPos);
    SetShown(parts_.bannerObject, true);
}

void AdsDummyCanvas::HideBanner() {
    SetShown(parts_.bannerObject, false);
}

void AdsDummyCanvas::ShowInterstitial() {
    engine::Audio::SetListenerVolume(0.0f);
    SetShown(parts_.interstitialObject, true);
}

void AdsDummyCanvas::CloseInterstitial() {
    // Sets a fixed full volume, not the level from before the ad.
    engine::Audio::SetListenerVolume(1.0f);
    SetShown(parts_.interstitialObject, false);
}

void AdsDummyCanvas::ShowRewardedVideo() {
    SetShown(parts_.rewardedVideoObject, true);
    engine::Audio::SetListenerVolume(0.0f);
}

void AdsDummyCanvas::CloseRewardedVideo() {
    SetShown(parts_.rewardedVideoObject, false);
    engine::Audio::SetListenerVolume(1.0f);
}

void AdsDummyCanvas::GetVideoReward() {
    // Closed first, so the overlay is hidden and the sound is back on before the handler grants
    // the reward.
    CloseRewardedVideo();
    OnVideoWatched();
}

void AdsDummyCanvas::OnVideoWatched() {
    // Without a live handler the video still closes, but no reward is reported.
    if (AdsDummyHandler* handler = AdsDummyHandler::Instance()) {
        handler->OnRewardVideoWatched();
    }
}

float AdsDummyCanvas::CanvasScaleFactor() const {
    // Falling back to 1 keeps the division in NativeAdLayoutFor valid and treats pixels as canvas
    // units.
    return canvas_ ? engine::UiTree::RootBranch(*canvas_).CanvasPixelsPerUnit() : 1.0f;
}

void AdsDummyCanvas::ShowNativeAd(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    if (nativeRect_) {
        const NativeAdLayout layout = NativeAdLayoutFor(x, y, width, height, CanvasScaleFactor());
        nativeRect_->SetAnchoredPosition(layout.anchoredPosition);
        nativeRect_->SetSize(layout.size);
    }
    // The container is what is shown and hidden, while position and size are applied to
    // nativeObject.
    SetShown(parts_.nativeContainer, true);
}

void AdsDummyCanvas::CloseNativeAd() {
    SetShown(parts_.nativeContainer, false);
}

}  // namespace corvane
