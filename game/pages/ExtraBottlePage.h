#pragma once

#include <string_view>

#include "framework/services/ads/AdButton.h"
#include "game/pages/PopUpDialogPage.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/TextLabel.h"

namespace game {

// Offers one more empty bottle for the level being played: paid with an extra-bottle item the
// player owns, or else with a reward video. Taking the offer closes the page at once; a video's
// reward arrives after the page is gone.
class ExtraBottlePage : public PopUpDialogPage {
public:
    static constexpr std::string_view kTypeName = "ExtraBottlePage";

    void OnOpen() override;

    void OnClick();
    void Close();

private:
    // Who pays for the bottle: an owned item, or the video.
    void ShowOffer();
    static void OnVideoWatched();

    corvane::PageButton clickBtn_{this, "clickBtn", &ExtraBottlePage::OnClick, "buttons/click"};
    corvane::PageButton returnBtn_{this, "returnBtn", &ExtraBottlePage::Close, "buttons/return"};
    // The video offer on the same button; it steps aside while the player owns an item.
    corvane::PageElement<corvane::AdButton> videoOffer_{this, "clickBtn"};
    corvane::PageElement<engine::SceneObject> videoIcon_{
        this, "videoIcon", {"videoBadge", corvane::DumpStyle::ActiveSelf}};
    corvane::PageElement<engine::SceneObject> loadingIcon_{this, "loadingIcon"};
    corvane::PageElement<engine::SceneObject> ownedBadge_{
        this, "ownedBadge", {"ownedBadge", corvane::DumpStyle::ActiveSelf}};
    corvane::PageElement<engine::TextLabel> ownedText_{this, "ownedText", "texts/owned"};
    corvane::PageElement<engine::TextLabel> clickText_{this, "clickText", "texts/click"};
};

}  // namespace game
