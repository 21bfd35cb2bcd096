/*
 * Grants one empty bottle, either by spending an owned item or after a reward video. Opening the
 * page sets badge, texts and button for whichever way applies. A click decides again from the
 * record's current amount, and both ways end by closing the page. On the video path the bottle is
 * added by OnVideoWatched.
 */
#include "game/pages/ExtraBottlePage.h"

#include <string>

#include "framework/core/Messenger.h"
#include "framework/record/RecordManager.h"
#include "framework/services/ads/AdsManager.h"
#include "game/board/BottlesManager.h"
#include "game/pages/Placements.h"

namespace game {

using corvane::RecordManager;

void ExtraBottlePage::OnOpen() {
    PopUpDialogPage::OnOpen();
    ShowOffer();
}

void ExtraBottlePage::ShowOffer() {
    const int owned = RecordManager::Data().BottleAmount();
    const bool paysWithItem = owned != 0;
    ownedBadge_.SetShown(paysWithItem);
    if (ownedText_) {
        ownedText_->SetTerm("idt_ItemCount", {std::to_string(owned)});
    }
    if (clickText_) {
        clickText_->SetTerm(paysWithItem ? "idt_UseItem" : "idt_WatchVideoGet");
    }
    if (corvane::AdButton* video = videoOffer_.Get()) {
        // Enabling it checks the video at once and greys the button while none is ready.
        video->SetEnabled(!paysWithItem);
    }
    if (paysWithItem) {
        videoIcon_.SetShown(false);
        loadingIcon_.SetShown(false);
        // Comes after the video offer has been switched off, as both act on the same button and an
        // item needs no video to be ready.
        clickBtn_.SetInteractable(true);
    }
}

void ExtraBottlePage::OnClick() {
    PlayClick();
    corvane::RecordData& record = RecordManager::Data();
    if (record.BottleAmount() != 0) {
        record.SetBottleAmount(record.BottleAmount() - 1);
        // The spent item is saved before the bottle is added: with 3 owned, the saved amount is 2.
        RecordManager::Save();
        BottlesManager::AddEmptyBottle();
    } else {
        // The handler is a static method and holds no pointer to the page, which is closed just
        // below.
        corvane::AdsManager::ShowRewardVideo(Placements::Key().RVAddBottle, Placements::Scene().RVAddBottle,
                                             &ExtraBottlePage::OnVideoWatched);
    }
    CloseNow();
}

void ExtraBottlePage::OnVideoWatched() {
    corvane::Messenger<bool>::Broadcast("OnButtonSetFalse", true);
    BottlesManager::AddEmptyBottle();
    RecordManager::Data().totalADNum += 1;
    RecordManager::Save();
}

void ExtraBottlePage::Close() {
    CloseAnimated();
}

}  // namespace game
