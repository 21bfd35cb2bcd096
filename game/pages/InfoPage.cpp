#include "game/pages/InfoPage.h"

#include "framework/audio/AudioManager.h"
#include "framework/record/RecordManager.h"
#include "framework/services/app/AppManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/Economy.h"
#include "game/pages/OpenPage.h"

namespace game {

using corvane::AudioManager;

void InfoPage::OnPageCreated() {
    PopUpDialogPage::OnPageCreated();
    Listen("OnCoinUpdate", &InfoPage::SetRedPoint);
}

void InfoPage::OnOpen() {
    PopUpDialogPage::OnOpen();
    UpdateSoundImage();
    SetRedPoint(corvane::RecordManager::Data().CoinCount());
}

void InfoPage::UpdateSoundImage() {
    auto config = ConfigManager::UIConfig();
    if (soundImage_ && config) {
        soundImage_->SetSprite(
            config->GetSpriteByName(AudioManager::IsAudioEnabled() ? SoundOnSprite : SoundOffSprite));
    }
}

void InfoPage::SetRedPoint(int) {
    auto config = ConfigManager::GameConfig();
    redPoint_.SetShown(
        Economy::ShowAffordableRedDot(corvane::RecordManager::Data(), config ? *config : GameConfig{}));
}

// Each switch flips from its own value, so a player who had only one of them off keeps them
// different. No click sound: it would play just as sound goes off.
void InfoPage::OnSoundBtnClick() {
    AudioManager::SetIsAudioEnabled(!AudioManager::IsAudioEnabled());
    AudioManager::SetIsMusicEnabled(!AudioManager::IsMusicEnabled());
    UpdateSoundImage();
}

void InfoPage::OnUserProtocolClick() {
    PlayClick();
    corvane::AppManager::ShowUserProtocol();
}

void InfoPage::OnPrivacyPolicyClick() {
    PlayClick();
    corvane::AppManager::ShowPrivacyPolicy();
}

void InfoPage::OnShopClick() {
    PlayOpen();
    OpenPage(&corvane::UIConfig::Shop);
}

void InfoPage::OnCloseClick() {
    CloseAnimated();
}

// Which of the two sprites the sound button really shows, next to the switches it should show.
nlohmann::ordered_json InfoPage::SoundDump() const {
    nlohmann::ordered_json shown = nullptr;
    auto config = ConfigManager::UIConfig();
    if (soundImage_ && config && soundImage_->GetSprite()) {
        for (std::string_view name : {SoundOnSprite, SoundOffSprite}) {
            if (soundImage_->GetSprite() == config->GetSpriteByName(name)) {
                shown = name;
            }
        }
    }
    return {{"audio", AudioManager::IsAudioEnabled()},
            {"music", AudioManager::IsMusicEnabled()},
            {"image", shown}};
}

}  // namespace game
