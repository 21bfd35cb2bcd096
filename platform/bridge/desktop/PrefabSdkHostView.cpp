/*
 * Draws the host's ads by switching parts of one overlay on and off. The Show methods go through
 * Overlay, which makes the overlay on first need, hides its parts and connects the close buttons.
 * Hiding and progress use only an overlay that already exists. A close button just calls the
 * callback it was given; the part goes away when a Hide method is called. Missing parts, children
 * or components are passed over.
 */
#include "platform/bridge/desktop/PrefabSdkHostView.h"

#include <algorithm>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/TextLabel.h"

namespace engine {
namespace {

// An empty callback is not added, since calling an empty std::function throws.
void WireClose(SceneObject& overlay, std::string_view path, const std::function<void()>& action) {
    SceneObject* object = overlay.Find(path);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    if (button && action) {
        button->WhenClicked().Add(action);
    }
}

}  // namespace

SceneObject* PrefabSdkHostView::Overlay() {
    // This setup belongs to the making of the overlay. Run again on a later call, it would hide
    // ads that are showing and give each close button a second action.
    return overlay_.Get([this](SceneObject& overlay) {
        for (std::string_view part : {"rewardVideo", "interstitial", "banner"}) {
            if (SceneObject* object = overlay.Find(part)) {
                object->SetActive(false);
            }
        }
        WireClose(overlay, "rewardVideo/btnClose", buttons_.closeRewardVideo);
        WireClose(overlay, "interstitial/btnClose", buttons_.closeInterstitial);
    });
}

SceneObject* PrefabSdkHostView::Part(std::string_view path) {
    SceneObject* overlay = Overlay();
    return overlay ? overlay->Find(path) : nullptr;
}

void PrefabSdkHostView::ShowPart(std::string_view path, std::string_view sceneId) {
    SceneObject* part = Part(path);
    if (!part) {
        return;
    }
    // The id is filled in before the part is activated, so the part does not appear with the id of
    // an earlier ad.
    if (SceneObject* scene = part->Find("scene")) {
        if (auto* label = scene->GetComponent<TextLabel>()) {
            label->SetText(std::string(sceneId));
        }
    }
    part->SetActive(true);
}

void PrefabSdkHostView::HidePart(std::string_view path) {
    if (SceneObject* part = overlay_.Made() ? overlay_.Made()->Find(path) : nullptr) {
        part->SetActive(false);
    }
}

void PrefabSdkHostView::ShowRewardVideo(std::string_view sceneId) {
    ShowPart("rewardVideo", sceneId);
}

void PrefabSdkHostView::SetRewardVideoProgress(float fraction, int secondsLeft) {
    SceneObject* video = overlay_.Made() ? overlay_.Made()->Find("rewardVideo") : nullptr;
    if (!video) {
        return;
    }
    if (SceneObject* fill = video->Find("progress/fill")) {
        if (auto* placement = fill->GetComponent<RectPlacement>()) {
            // The bar grows by moving its right anchor: a fraction of 0.25 puts it at a quarter of
            // the parent's width, and 1.2 is held at 1.
            placement->SetAnchorMax({std::clamp(fraction, 0.0f, 1.0f), placement->AnchorMax().y});
        }
    }
    if (SceneObject* countdown = video->Find("countdown")) {
        if (auto* label = countdown->GetComponent<TextLabel>()) {
            label->SetTerm("idt_SdkRewardCountdown", {std::to_string(std::max(secondsLeft, 0))});
        }
    }
}

void PrefabSdkHostView::HideRewardVideo() {
    HidePart("rewardVideo");
}

void PrefabSdkHostView::ShowInterstitial(std::string_view sceneId) {
    ShowPart("interstitial", sceneId);
}

void PrefabSdkHostView::HideInterstitial() {
    HidePart("interstitial");
}

void PrefabSdkHostView::ShowBanner(std::string_view sceneId, BannerEdge edge) {
    SceneObject* banner = Part("banner");
    if (!banner) {
        return;
    }
    if (auto* placement = banner->GetComponent<RectPlacement>()) {
        // The pivot and both vertical anchors share this value, so the banner spans the parent's
        // width and lies just inside the chosen edge.
        const float y = edge == BannerEdge::Top ? 1.0f : 0.0f;
        placement->SetPivot({0.5f, y});
        placement->SetAnchorMin({0.0f, y});
        placement->SetAnchorMax({1.0f, y});
        placement->SetAnchoredPosition({0.0f, 0.0f});
    }
    ShowPart("banner", sceneId);
}

void PrefabSdkHostView::HideBanner() {
    HidePart("banner");
}

}  // namespace engine
