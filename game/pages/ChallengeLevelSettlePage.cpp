/*
 * Shows the reward of the challenge level just won, pays it out and returns to the calendar.
 * Opening copies the reward entry into the page and lays the page out for a counted or a cosmetic
 * reward. The take button and a finished reward video both pay through AddRewardItem and then call
 * Close, while the return button calls Close alone and pays nothing. Two flags, reset at each
 * opening, keep the payout and the departure from happening twice.
 */
#include "game/pages/ChallengeLevelSettlePage.h"

#include <string>

#include "framework/record/RecordManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/Economy.h"
#include "game/flow/GameController.h"
#include "game/pages/OpenPage.h"
#include "game/pages/PageSounds.h"
#include "game/pages/Placements.h"
#include "game/pages/RunningLevelFlow.h"
#include "game/pages/ShopPage.h"
#include "platform/base/Log.h"
#include "platform/loc/Loc.h"

namespace game {
namespace {

using corvane::AdsManager;
using corvane::AnalyticsManager;
using corvane::RecordManager;

// The reward of challenge level `index`: the table repeats every fourteen days.
std::optional<ChallengeRewardData> RewardOf(int index) {
    const PuzzleDatabase* database = GameController::LevelDatabase();
    // The entry is returned as a copy, so the page does not depend on the table's memory
    // afterwards. Empty when there is no database or no entry.
    const ChallengeRewardData* reward = database ? Economy::ChallengeReward(*database, index) : nullptr;
    return reward ? std::optional<ChallengeRewardData>(*reward) : std::nullopt;
}

const char* RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::Bottle:
            return "Bottle";
        case RewardType::UndoTime:
            return "UndoTime";
        case RewardType::BottleSkin:
            return "BottleSkin";
        case RewardType::Background:
            return "Background";
    }
    // Reached only by a value outside the four cases, which is then named like a bottle reward.
    return "Bottle";
}

}  // namespace

void ChallengeLevelSettlePage::OnPageCreated() {
    animation_.Attach(*this, {.fadeInSeconds = 0.5f, .scaleInSeconds = 0.3f, .scaleOutSeconds = 0.3f});
}

void ChallengeLevelSettlePage::OnOpen() {
    granted_ = false;
    leaving_ = false;
    animation_.PlayOpen();
    rewardData_ = RewardOf(GameController::CurChallengeLevelIndex());
    // Without an entry the page still opens; taking the reward then grants nothing and just closes
    // the page.
    if (!rewardData_) {
        engine::Log::Errorf("ChallengeLevelSettlePage: no reward for challenge level {}",
                            GameController::CurChallengeLevelIndex());
    } else {
        const PuzzleDatabase* database = GameController::LevelDatabase();
        // A negative index turns into a huge unsigned value here, so the single upper bound check
        // below rejects it as well and an empty sprite name is passed.
        const auto index = static_cast<std::size_t>(rewardData_->RewardIndex);
        switch (rewardData_->RewardType) {
            case RewardType::Bottle:
                ShowCountedReward(true, "idt_BottleReward");
                break;
            case RewardType::UndoTime:
                ShowCountedReward(false, "idt_UndoReward");
                break;
            case RewardType::BottleSkin:
                ShowCosmeticReward(database && index < database->Skins.size()
                                       ? database->Skins[index].SkinInShopSprite
                                       : std::string());
                break;
            case RewardType::Background:
                ShowCosmeticReward(database && index < database->BackGrounds.size()
                                       ? database->BackGrounds[index].BgInShopSprite
                                       : std::string());
                break;
        }
    }
    // Readiness is read once per opening, and the button keeps that state while the page is open.
    const bool videoReady = AdsManager::IsRewardVideoReady();
    rewardBtn_.SetInteractable(videoReady);
    if (videoReady) {
        AnalyticsManager::OnRVButtonShow(Placements::Scene().RVSignin);
    }
    AnalyticsManager::Signin(GameController::CurChallengeLevelIndex());
}

// Sets the visibility of both layouts' elements, so nothing shown by an earlier opening remains.
// Needs rewardData_ to hold an entry, because the amount is read from it without a test.
void ChallengeLevelSettlePage::ShowCountedReward(bool bottle, const char* term) {
    bottleImage_.SetShown(bottle);
    undoImage_.SetShown(!bottle);
    skinBackgroundImage_.SetShown(false);
    skinImage_.SetShown(false);
    if (rewardText_) {
        rewardText_->SetTerm(term);
    }
    if (rewardAmountText_) {
        // For counted rewards RewardIndex is the amount itself, so 3 is shown as X3.
        rewardAmountText_->SetText("X" + std::to_string(rewardData_->RewardIndex));
    }
    rewardText_.SetShown(true);
    rewardAmountText_.SetShown(true);
    rewardBtn_.SetShown(true);
    normalBtn_.SetShown(true);
    normalMiddleBtn_.SetShown(false);
}

// A cosmetic reward cannot be multiplied, so the video button is hidden and the middle button,
// which runs the same handler as the normal one, takes its place. Without the UI configuration the
// image keeps its earlier sprite.
void ChallengeLevelSettlePage::ShowCosmeticReward(const std::string& shopSprite) {
    bottleImage_.SetShown(false);
    undoImage_.SetShown(false);
    if (auto config = ConfigManager::UIConfig(); config && skinImage_) {
        skinImage_->SetSprite(config->GetSpriteByName(shopSprite));
    }
    skinBackgroundImage_.SetShown(true);
    skinImage_.SetShown(true);
    rewardText_.SetShown(false);
    rewardAmountText_.SetShown(false);
    rewardBtn_.SetShown(false);
    normalBtn_.SetShown(false);
    normalMiddleBtn_.SetShown(true);
}

// Pays the reward at most once per opening. RewardIndex is an amount for bottles and undo charges
// but a table position for skins and backgrounds, where multiple has no effect.
void ChallengeLevelSettlePage::AddRewardItem(int multiple) {
    if (!rewardData_ || granted_) {
        return;
    }
    granted_ = true;
    corvane::RecordData& record = RecordManager::Data();
    const int index = rewardData_->RewardIndex;
    engine::Log::Infof("ChallengeLevelSettlePage: reward {}", RewardTypeName(rewardData_->RewardType));
    const PuzzleDatabase* database = GameController::LevelDatabase();
    switch (rewardData_->RewardType) {
        case RewardType::Bottle:
            // With a RewardIndex of 3 and a multiple of 2, the record gains 6 bottles.
            record.SetBottleAmount(record.BottleAmount() + multiple * index);
            break;
        case RewardType::UndoTime:
            record.SetUndoTimes(record.UndoTimes() + multiple * index);
            engine::Log::Infof("ChallengeLevelSettlePage: undo charges {}", record.UndoTimes());
            break;
        case RewardType::BottleSkin:
            // A position outside the table unlocks nothing, yet the reward still counts as
            // granted.
            if (database && index >= 0 && index < static_cast<int>(database->Skins.size())) {
                const std::string& name = database->Skins[static_cast<std::size_t>(index)].Name;
                record.UnlockBottle(name);
                record.SetSelectedBottleName(name);
                // ChangeOptions is passed only the index, so the kind of item is set beforehand.
                ShopPage::nowChosen = ItemType::Bottle;
                ShopPage::ChangeOptions(index);
            }
            break;
        case RewardType::Background:
            if (database && index >= 0 && index < static_cast<int>(database->BackGrounds.size())) {
                const std::string& name = database->BackGrounds[static_cast<std::size_t>(index)].Name;
                record.UnlockBg(name);
                record.SetSelectedBgName(name);
                ShopPage::nowChosen = ItemType::Background;
                ShopPage::ChangeOptions(index);
            }
            break;
    }
    // One save after the switch covers whichever case ran, along with changes made to the record
    // just before the call.
    RecordManager::Save();
}

void ChallengeLevelSettlePage::NormalBtnClick() {
    PlayClickSound();
    if (granted_ || leaving_) {
        return;
    }
    AddRewardItem(1);
    Close();
}

// The payout waits for the video's callback. Until then granted_ stays false, so the normal button
// can still take the single reward.
void ChallengeLevelSettlePage::RewardBtnClick() {
    PlayClickSound();
    if (granted_ || leaving_) {
        return;
    }
    AnalyticsManager::OnRVButtonClick(Placements::Scene().RVSignin);
    AdsManager::ShowRewardVideo(
        Placements::Key().RVSignin, Placements::Scene().RVSignin,
        [page = engine::Ref<ChallengeLevelSettlePage>(this)] {
            // The page may have been destroyed, hidden, paid out or left while the video ran. The
            // reference is tested first, since the other tests read through it.
            if (!page || page->granted_ || page->leaving_ || !page->Object().ActiveInHierarchy()) {
                return;
            }
            // Counted before AddRewardItem so that the save in there includes it.
            RecordManager::Data().totalADNum += 1;
            page->AddRewardItem(page->doubleReward_);
            page->Close();
        });
}

// Also the return button's handler, so it must work without a payout. The main page closes and the
// next level is worked out only after the animation, and the calendar opens last, even when no
// level flow is running.
void ChallengeLevelSettlePage::Close() {
    PlayClickSound();
    if (leaving_) {
        return;
    }
    leaving_ = true;
    animation_.PlayClose([this] {
        corvane::UIManager::Close(*this);
        if (auto config = ConfigManager::UIConfig()) {
            corvane::UIManager::Close(config->Main);
        }
        if (GameController* controller = RunningLevelFlow()) {
            controller->CalcuNextLevel(false);
        }
        OpenPage(&corvane::UIConfig::Challenge);
    });
}

// Gives JSON null when there is no reward. The index is the raw RewardIndex, so it reads as an
// amount or a table position depending on the type.
nlohmann::ordered_json ChallengeLevelSettlePage::RewardDump() const {
    if (!rewardData_) {
        return nullptr;
    }
    return {{"type", RewardTypeName(rewardData_->RewardType)}, {"index", rewardData_->RewardIndex}};
}

}  // namespace game
