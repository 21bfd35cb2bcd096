/*
 * Runs the shop page: it fills six slots from the open tab's catalogue and turns taps into
 * purchases, reward videos or a change of look. The static nowChosen says which kind the slots
 * stand for, and most steps read it. Opening and switching tabs rebuild the slots in a fixed
 * order: lock all, mark what coins and videos can offer, then lift the lock from owned items and
 * select the one in use. A tap goes through OnSelectContentField, which equips an owned item, buys
 * an even slot or plays a video for an odd one, and writes the result to the record and the board.
 */
#include "game/pages/ShopPage.h"

#include <algorithm>
#include <string>

#include "framework/audio/AudioManager.h"
#include "framework/record/RecordManager.h"
#include "framework/services/ads/AdButton.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/GameController.h"
#include "game/pages/Placements.h"
#include "game/pages/ShopItems.h"
#include "platform/base/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/UiTree.h"

namespace game {
namespace {

using corvane::AdsManager;
using corvane::AnalyticsManager;
using corvane::RecordManager;

// Returns a copy, with GameConfig's own defaults when no config is available, so callers need no
// null test.
GameConfig CurrentGameConfig() {
    auto config = ConfigManager::GameConfig();
    return config ? *config : GameConfig{};
}

enum class Sound { Click, Close, Equip, RandomResult };

// Without an audio config the page simply stays silent.
void Play(Sound sound) {
    auto audio = ConfigManager::AudioConfig();
    if (!audio) {
        return;
    }
    switch (sound) {
        case Sound::Click:
            corvane::AudioManager::PlaySound(audio->Click, 1.0f, 1.0f);
            return;
        case Sound::Close:
            corvane::AudioManager::PlaySound(audio->Close, 1.0f, 1.0f);
            return;
        case Sound::Equip:
            corvane::AudioManager::PlaySound(audio->Equip, 1.0f, 1.0f);
            return;
        case Sound::RandomResult:
            corvane::AudioManager::PlaySound(audio->RandomResult, 1.0f, 1.0f);
            return;
    }
}

// The reward-video placement of a tab's video slots.
struct Placement {
    std::string_view scene;
    std::string_view key;
};

Placement PlacementOf(ItemType kind) {
    const auto& scene = Placements::Scene();
    const auto& key = Placements::Key();
    switch (kind) {
        case ItemType::Bottle:
            return {scene.RVShopBottle, key.RVShopBottle};
        case ItemType::Cap:
            return {scene.RVShopCap, key.RVShopCap};
        case ItemType::Background:
            break;
    }
    return {scene.RVShopBg, key.RVShopBg};
}

// Slot 0 is left out although it is even: its price state is not refreshed with the balance, as it
// is for 2 and 4.
bool IsCoinSlot(int index) {
    return index == 2 || index == 4;
}

}  // namespace

// Works without a page, on nowChosen alone, so that must be set first. It leaves the slots and the
// save to the caller: OnSelectContentField, for one, calls ChooseContent before it and Save after
// it.
void ShopPage::ChangeOptions(int index) {
    const PuzzleDatabase* database = GameController::LevelDatabase();
    if (!database) {
        return;
    }
    const std::optional<ShopEntry> entry = ShopItems::Entry(*database, nowChosen, index);
    if (!entry) {
        engine::Log::Warningf("ShopPage: no {} item {}", ItemTypeName(nowChosen), index);
        return;
    }
    ShopItems::ShowOnBoard(nowChosen, entry->name);
    ShopItems::Select(RecordManager::Data(), nowChosen, entry->name);
}

// Created: the tab, the taps and the balance watch; then the slots and the start above the screen.
void ShopPage::OnPageCreated() {
    nowChosen = ItemType::Background;
    Listen("OnCoinUpdate", &ShopPage::UpdateBuyBtn);
    RefreshContents(ItemType::Background);
    for (int i = 0; i < SlotCount; ++i) {
        if (ContentField* slot = Slot(i)) {
            // The slot's callback holds a Ref and tests it, so a tap does nothing once the page is
            // gone.
            slot->InitializeContent(i, [page = engine::Ref<ShopPage>(this)](int index) {
                if (page) {
                    page->OnSelectContentField(index);
                }
            });
        }
    }
    // The free-coins button reports itself shown and clicked under the configured scene id.
    if (auto* adButton = watchBtn_ ? watchBtn_->GetComponent<corvane::AdButton>() : nullptr) {
        adButton->SetAdSceneId(Placements::Scene().RVShopExtraCoin);
    }
    // Fetched before the move, because ScreenHeight measures this rectangle when it has one.
    trans_ = GetComponent<engine::RectPlacement>();
    if (trans_) {
        trans_->SetAnchoredPosition({0.0f, ScreenHeight()});
    }
}

// The distance the page travels: its own height, or the screen's when there is no rectangle or its
// height is still 0. A height of 0 would put the start of the slide on its end, and the page would
// not move.
float ShopPage::ScreenHeight() const {
    if (trans_) {
        if (const std::optional<engine::UiRect> rect = trans_->LocalRect(); rect && rect->size.y > 0.0f) {
            return rect->size.y;
        }
    }
    return engine::UiTree::ScreenSize().y;
}

// Kills the slide in progress first, so an opening and a closing slide never pull the page in two
// directions. With no rectangle to move, whenDone runs at once, so OnCloseClick still closes the
// page; it is tested there because OnOpen passes an empty function.
void ShopPage::SlideTo(float y, std::function<void()> whenDone) {
    slide_.Kill();
    if (!trans_) {
        if (whenDone) {
            whenDone();
        }
        return;
    }
    // The unscaled clock keeps the slide at SlideSeconds whatever the game's time scale is.
    slide_ = engine::Tweens::AnchoredMoveTo(*trans_, {0.0f, y}, SlideSeconds)
                 .WithClock(engine::TweenClock::Unscaled)
                 .WhenComplete(std::move(whenDone));
}

void ShopPage::OnOpen() {
    const GameConfig config = CurrentGameConfig();
    // The three kinds share one configured price, and the slots below show the same value that
    // PriceOf later charges.
    _bgCoinCost = _bottleCoinCost = _capCoinCost = config.bugCoinCostInShop;
    for (int i = 0; i < SlotCount; ++i) {
        if (ContentField* slot = Slot(i)) {
            slot->SetPrice(config.bugCoinCostInShop);
        }
    }
    if (trans_) {
        // Each opening starts one page height up again: with a height of 1920 the page goes from y
        // 1920 to 0.
        trans_->SetAnchoredPosition({0.0f, ScreenHeight()});
    }
    SlideTo(0.0f, {});
    SetCoinText();
    // These steps build on each other. Everything is locked first; ContentBtnInteract relocks
    // video slots without asking whether they are owned, so ContentFieldsCheckInit must follow it,
    // or owned items would show as locked.
    ContentFieldsLock();
    RefreshCoinCostContent();
    // Read once, so the free-coins button and the video slots agree about whether a video can be
    // shown.
    const bool ready = AdsManager::IsRewardVideoReady();
    watchBtn_.SetInteractable(ready);
    ContentBtnInteract(ready);
    ContentFieldsCheckInit(nowChosen);
    RefreshContents(nowChosen);
    HighlightTab(nowChosen);
    UpdateBuyBtn(RecordManager::Data().CoinCount());
    if (watchBtnText_) {
        watchBtnText_->SetText(std::to_string(config.watchCoinGainInShop));
    }
}

// Saves before the slide starts, so the record does not wait for the animation. The page is closed
// only when the slide has ended; closing it sooner would cut the movement off.
void ShopPage::OnCloseClick() {
    Play(Sound::Close);
    RecordManager::Save();
    SlideTo(ScreenHeight(), [page = engine::Ref<ShopPage>(this)] {
        if (page) {
            corvane::UIManager::Close(*page);
        }
    });
}

void ShopPage::OnBackgroundClick() {
    SwitchTab(ItemType::Background);
}

void ShopPage::OnBottleClick() {
    SwitchTab(ItemType::Bottle);
}

void ShopPage::OnCapClick() {
    SwitchTab(ItemType::Cap);
}

// RefreshContents and HighlightTab take the new kind as an argument and may run before nowChosen
// changes. ContentBtnInteract reads nowChosen for its analytics, so the assignment has to come
// before it.
void ShopPage::SwitchTab(ItemType kind) {
    RefreshContents(kind);
    HighlightTab(kind);
    Play(Sound::Click);
    nowChosen = kind;
    ContentFieldsLock();
    RefreshCoinCostContent();
    ContentBtnInteract(AdsManager::IsRewardVideoReady());
    ContentFieldsCheckInit(kind);
}

// The first child of each tab carries its highlight.
void ShopPage::HighlightTab(ItemType kind) {
    const auto highlight = [](const corvane::PageButton& tab, bool on) {
        engine::SceneObject* object = tab.Object();
        if (object && object->ChildCount() > 0) {
            object->Child(0).SetActive(on);
        }
    };
    highlight(backgroundBtn_, kind == ItemType::Background);
    highlight(bottleBtn_, kind == ItemType::Bottle);
    highlight(capBtn_, kind == ItemType::Cap);
}

// Decides by the slot's state first and by its index only when it is locked. A locked slot 4 goes
// to the coin purchase, a locked slot 3 to the reward video.
void ShopPage::OnSelectContentField(int index) {
    ContentField* slot = Slot(index);
    if (!slot) {
        return;
    }
    if (slot->IsOwnedNotInUse()) {
        Play(Sound::Equip);
        ChooseContent(index);
        ChangeOptions(index);
        RecordManager::Save();
        return;
    }
    if (!slot->IsLocked()) {
        return;  // the item in use
    }
    if (index % 2 == 0) {
        OnBuyBtnClick(index);
        return;
    }
    Play(Sound::Click);
    // The kind is copied for the callback, which runs later, when the static nowChosen may have
    // another value.
    const ItemType kind = nowChosen;
    const Placement placement = PlacementOf(kind);
    AnalyticsManager::OnRVButtonClick(placement.scene);
    AdsManager::ShowRewardVideo(std::string(placement.key), std::string(placement.scene),
                                [page = engine::Ref<ShopPage>(this), kind, index] {
                                    const PuzzleDatabase* database = GameController::LevelDatabase();
                                    const std::optional<ShopEntry> entry =
                                        database ? ShopItems::Entry(*database, kind, index) : std::nullopt;
                                    // Without an entry nothing is granted, and the video is not
                                    // counted in totalADNum either.
                                    if (!entry) {
                                        return;
                                    }
                                    corvane::RecordData& record = RecordManager::Data();
                                    // The tab cannot change under a playing video; should it have, the item
                                    // is still the one the player watched for.
                                    if (page && nowChosen == kind) {
                                        page->ChooseContent(index);
                                    }
                                    // The reward goes to the record and the board even if the page
                                    // is gone; only the slot marks above need it. Unlock and
                                    // Select do not save, so one Save after the counter stores
                                    // everything together.
                                    ShopItems::Unlock(record, kind, entry->name);
                                    ShopItems::Select(record, kind, entry->name);
                                    ShopItems::ShowOnBoard(kind, entry->name);
                                    record.totalADNum += 1;
                                    RecordManager::Save();
                                });
}

// Checks the balance, the number owned and the entry before it changes anything, so an early
// return costs the player no coins. The order after that matters: record, then save, then the
// slots that depend on the new balance.
void ShopPage::OnBuyBtnClick(int index) {
    const ItemType kind = nowChosen;
    const std::int32_t price = PriceOf(kind);
    corvane::RecordData& record = RecordManager::Data();
    if (record.CoinCount() < price) {
        engine::Log::Info("no cash1");
        return;
    }
    Play(Sound::RandomResult);
    // True from the sixth owned name on, which matches SlotCount: a kind with six owned items has
    // nothing left to sell.
    if (ShopItems::Owned(record, kind).size() > 5) {
        return;
    }
    const PuzzleDatabase* database = GameController::LevelDatabase();
    const std::optional<ShopEntry> entry = database ? ShopItems::Entry(*database, kind, index) : std::nullopt;
    if (!entry) {
        return;
    }
    if (ContentField* slot = Slot(index)) {
        // Selected early, so that the bought slot no longer counts as locked when
        // RefreshCoinCostContent goes over the coin slots.
        slot->Select();
    }
    ShopItems::Unlock(record, kind, entry->name);
    ShopItems::Select(record, kind, entry->name);
    // The balance was found to be at least the price, so the result cannot fall below 0: 1200
    // coins less 1000 leaves 200.
    record.SetCoinCount(std::min(corvane::RecordData::MaxCoinCount, record.CoinCount() - price));
    ChangeOptions(index);
    record.CoinUnlockItemsGetNums += 1;
    SetCoinText();
    RecordManager::Save();
    // Runs after the payment, since the lower balance may put the other coin slot out of reach:
    // with 200 coins left and a price of 1000 it gets NoADLock.
    RefreshCoinCostContent();
    ChooseContent(index);
}

// The reward button under the template's watchBtn reports the offer shown and clicked itself.
void ShopPage::OnWatchBtnClick() {
    Play(Sound::Click);
    const auto& scene = Placements::Scene();
    const auto& key = Placements::Key();
    AdsManager::ShowRewardVideo(
        key.RVShopExtraCoin, scene.RVShopExtraCoin, [page = engine::Ref<ShopPage>(this)] {
            corvane::RecordData& record = RecordManager::Data();
            // Added in 64 bits, so a balance near the 32-bit limit cannot overflow before it is
            // cut to MaxCoinCount; after the cut the cast back loses nothing.
            const std::int64_t total =
                std::int64_t{record.CoinCount()} + CurrentGameConfig().watchCoinGainInShop;
            record.SetCoinCount(
                static_cast<std::int32_t>(std::min<std::int64_t>(corvane::RecordData::MaxCoinCount, total)));
            record.totalADNum += 1;
            RecordManager::Save();
            // The coins are already saved here, so a page that has gone away loses only the
            // redraw.
            if (page) {
                page->SetCoinText();
                page->RefreshCoinCostContent();
            }
        });
}

// Keeps at most one slot selected: every unlocked slot is deselected, then the chosen one is
// selected. Locked slots are passed over, because Deselect would make them look owned.
void ShopPage::ChooseContent(int index) {
    for (int i = 0; i < SlotCount; ++i) {
        if (ContentField* slot = Slot(i); slot && !slot->IsLocked()) {
            slot->Deselect();
        }
    }
    if (ContentField* slot = Slot(index)) {
        slot->Select();
    }
}

void ShopPage::RefreshContents(ItemType kind) {
    for (int i = 0; i < SlotCount; ++i) {
        if (ContentField* slot = Slot(i)) {
            slot->RefreshContent(i, kind);
        }
    }
}

void ShopPage::ContentFieldsLock() {
    for (int i = 0; i < SlotCount; ++i) {
        if (ContentField* slot = Slot(i)) {
            slot->Lock();
        }
    }
}

// Touches only coin slots that are still locked, so it can also run after a purchase or a coin
// reward without locking owned items again. A balance equal to the price is enough.
void ShopPage::RefreshCoinCostContent() {
    const bool affordable = RecordManager::Data().CoinCount() >= CurrentGameConfig().bugCoinCostInShop;
    for (int i = 0; i < SlotCount; ++i) {
        ContentField* slot = Slot(i);
        if (!IsCoinSlot(i) || !slot || !slot->IsLocked()) {
            continue;
        }
        if (affordable) {
            slot->Lock();
        } else {
            slot->NoADLock();
        }
    }
}

// Goes by the slot's lock type alone and relocks owned video slots too, so ContentFieldsCheckInit
// has to run afterwards. When videos are ready, each video slot reports one shown event under the
// open tab's placement.
void ShopPage::ContentBtnInteract(bool status) {
    for (int i = 0; i < SlotCount; ++i) {
        ContentField* slot = Slot(i);
        if (!slot || slot->rewardLockType() != RewardLockType::AD) {
            continue;
        }
        if (status) {
            slot->Lock();
            AnalyticsManager::OnRVButtonShow(PlacementOf(nowChosen).scene);
        } else {
            slot->NoADLock();
        }
    }
}

// Expects the slots to be locked already and lifts the lock from the owned ones. Deselect comes
// first for all owned names, then ChooseContent marks the one in use. A stored name that the
// catalogue does not have is skipped, and with no item in use none is selected.
void ShopPage::ContentFieldsCheckInit(ItemType kind) {
    const PuzzleDatabase* database = GameController::LevelDatabase();
    if (!database) {
        return;
    }
    const corvane::RecordData& record = RecordManager::Data();
    for (const std::string& name : ShopItems::Owned(record, kind)) {
        if (const std::optional<int> index = ShopItems::IndexOf(*database, kind, name)) {
            if (ContentField* slot = Slot(*index)) {
                slot->Deselect();
            }
        }
    }
    if (const std::optional<std::string>& inUse = ShopItems::InUse(record, kind)) {
        if (const std::optional<int> index = ShopItems::IndexOf(*database, kind, *inUse)) {
            ChooseContent(*index);
        }
    }
}

// The argument is there for the coin event; the balance is read from the record instead. The
// background price stands for all kinds, as OnOpen gives them the same one.
void ShopPage::UpdateBuyBtn(int) {
    buyBtn_.SetInteractable(RecordManager::Data().CoinCount() >= _bgCoinCost);
}

void ShopPage::SetCoinText() {
    if (coinCount_) {
        coinCount_->SetText(std::to_string(RecordManager::Data().CoinCount()));
    }
}

std::int32_t ShopPage::PriceOf(ItemType kind) const {
    switch (kind) {
        case ItemType::Bottle:
            return _bottleCoinCost;
        case ItemType::Cap:
            return _capCoinCost;
        case ItemType::Background:
            break;
    }
    return _bgCoinCost;
}

// A slot without a button is reported as not interactable.
nlohmann::ordered_json ShopPage::SlotDump(const ContentField& slot) {
    return {{"state", ContentField::StateName(slot.CurrentState())},
            {"interactable", slot.contentFieldBtn() && slot.contentFieldBtn()->Interactable()},
            {"reward", slot.rewardLockType() == RewardLockType::AD ? "AD" : "Coin"}};
}

}  // namespace game
