/*
 * Previews the current normal-challenge level and starts it once a reward video has been watched.
 * Opening the page clears the latch started_, reads the level index and fills in picture,
 * restriction text and button state. A click only requests the video; its callback leads to
 * StartLevel, which sets the mode flag, starts the level, announces it and closes the page. Close
 * sets the same latch, so closing and starting exclude each other.
 */
#include "game/pages/FirstNormalChallengePage.h"

#include "framework/core/Messenger.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/GameController.h"
#include "game/pages/PageSounds.h"
#include "game/pages/Placements.h"
#include "game/pages/RunningLevelFlow.h"
#include "platform/base/Log.h"

namespace game {
namespace {

const char* RestrictionTerm(RestrictType restriction) {
    switch (restriction) {
        case RestrictType::Time:
            return "idt_Timelimitedchallenge";
        case RestrictType::Steps:
            return "idt_Numberofsteps";
        case RestrictType::Bottles:
            return "idt_Bottlechallenge";
        case RestrictType::None:
            break;
    }
    return "";
}

}  // namespace

void FirstNormalChallengePage::OnPageCreated() {
    animation_.Attach(*this, {.fadeInSeconds = 0.5f, .scaleInSeconds = 0.3f, .scaleOutSeconds = 0.3f});
}

void FirstNormalChallengePage::OnOpen() {
    started_ = false;
    animation_.PlayOpen();
    level_ = GameController::CurNormalChallengeLevelIndex();
    engine::Log::Infof("{}", level_);
    const PuzzleDatabase* database = GameController::LevelDatabase();
    const auto at = static_cast<std::size_t>(level_);
    // The sign has to be tested as well, since a negative level turns into a huge size_t. An index
    // outside the list leaves the name empty.
    preview_ = database && level_ >= 0 && at < database->previewDetailImage.size()
                   ? database->previewDetailImage[at]
                   : std::string();
    if (auto config = ConfigManager::UIConfig(); config && previewImg_) {
        previewImg_->SetSprite(config->GetSpriteByName(preview_));
    }
    if (previewText_) {
        // Clears the text of an earlier opening, which would otherwise stay when the level is not
        // found or has no restriction.
        previewText_->SetText("");
        const LevelData* level = database ? database->GetNormalChallengeLevel(level_) : nullptr;
        if (const char* term = level ? RestrictionTerm(level->restrictType) : ""; *term != '\0') {
            previewText_->SetTerm(term);
        }
    }
    confirmBtn_.SetInteractable(corvane::AdsManager::IsRewardVideoReady());
}

void FirstNormalChallengePage::OnClick() {
    PlayClickSound();
    // The video may end after the page is gone, so the callback holds a Ref and tests it before
    // use, where a bare pointer could dangle.
    corvane::AdsManager::ShowRewardVideo(Placements::Key().RVChallengeLevel,
                                         Placements::Scene().RVChallengeLevel,
                                         [page = engine::Ref<FirstNormalChallengePage>(this)] {
                                             if (page) {
                                                 page->StartLevel();
                                             }
                                         });
}

void FirstNormalChallengePage::StartLevel() {
    // Drops a second reward, one that comes after Close was tapped, and one that finds the page
    // inactive.
    if (started_ || !Object().ActiveInHierarchy()) {
        return;
    }
    started_ = true;
    GameController::SetEnterNormalChallengeLevel(true);
    if (GameController* controller = RunningLevelFlow()) {
        // The index is read again here, so the level started follows the controller's present
        // choice and not the copy in level_.
        controller->StartNormalChallengeLevel(GameController::CurNormalChallengeLevelIndex());
    }
    corvane::Messenger<bool>::Broadcast("OnEnterChallengeLevel", true);
    corvane::UIManager::Close(*this);
}

void FirstNormalChallengePage::Close() {
    PlayClickSound();
    if (started_) {
        return;
    }
    // Set before the animation starts, so a reward that arrives while it plays starts no level.
    started_ = true;
    animation_.PlayClose([this] { corvane::UIManager::Close(*this); });
}

}  // namespace game
