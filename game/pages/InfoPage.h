#pragma once

#include <string_view>

#include "game/pages/PopUpDialogPage.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"

namespace game {

// The settings dialog: the sound switch, the user agreement and the privacy policy, and the way
// to the shop, with a red dot while the player can afford a coin purchase there.
class InfoPage : public PopUpDialogPage {
public:
    static constexpr std::string_view kTypeName = "InfoPage";
    static constexpr std::string_view SoundOnSprite = "yinliang_kai";
    static constexpr std::string_view SoundOffSprite = "yinliang_guan";

    InfoPage() : PopUpDialogPage(true) {}

    void OnOpen() override;

    void UpdateSoundImage();
    // The argument is not used: the dot follows the record's balance and the shop's stock.
    void SetRedPoint(int coinCount);
    void OnSoundBtnClick();
    void OnUserProtocolClick();
    void OnPrivacyPolicyClick();
    void OnShopClick();
    void OnCloseClick();

protected:
    void OnPageCreated() override;

private:
    corvane::PageButton closeBtn_{this, "closeBtn", &InfoPage::OnCloseClick, "buttons/close"};
    corvane::PageButton soundBtn_{this, "soundBtn", &InfoPage::OnSoundBtnClick, "buttons/sound"};
    corvane::PageButton userProtocol_{this, "userProtocol", &InfoPage::OnUserProtocolClick,
                                      "buttons/userProtocol"};
    corvane::PageButton privacyPolicy_{this, "privacyPolicy", &InfoPage::OnPrivacyPolicyClick,
                                       "buttons/privacyPolicy"};
    corvane::PageButton shopBtn_{this, "shopBtn", &InfoPage::OnShopClick, "buttons/shop"};
    corvane::PageElement<engine::Image> soundImage_{this, "soundImage"};
    corvane::PageElement<engine::SceneObject> redPoint_{
        this, "redPoint", {"redPoint", corvane::DumpStyle::ActiveSelf}};
    corvane::PageDumpValue soundDump_{this, "sound", [this] { return SoundDump(); }};

    nlohmann::ordered_json SoundDump() const;
};

}  // namespace game
