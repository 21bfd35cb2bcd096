#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "framework/ui/PageElementList.h"
#include "framework/ui/TemplatePage.h"
#include "game/pages/ContentField.h"
#include "game/pages/ItemType.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectPlacement.h"
#include "platform/ui/TextLabel.h"

namespace game {

// The shop of looks: three tabs (backgrounds, bottle skins, caps) over six item slots that show
// the open tab's catalogue, slot i entry i. Slot 0 holds the kind's default item, slots 2 and 4
// are bought with coins, slots 1, 3 and 5 unlocked by a reward video; an owned item is put in use
// by a tap, at once on the board. A further button pays free coins for a video. The page slides
// in from the top and back out, on real time. Each opening and each tab switch rebuilds every
// slot's state from the record.
class ShopPage : public corvane::TemplatePage {
public:
    static constexpr std::string_view kTypeName = "ShopPage";
    static constexpr float SlideSeconds = 0.3f;
    static constexpr int SlotCount = 6;

    // The open tab: Background when the page is created, kept between openings; the challenge
    // complete page sets it too before it calls ChangeOptions.
    static inline ItemType nowChosen = ItemType::Background;

    // Puts entry `index` of the kind nowChosen in use, on the board and in the record (not saved).
    // An index past the catalogue's end changes nothing.
    static void ChangeOptions(int index);

    void OnOpen() override;
    void OnClose() override {}

    void OnCloseClick();
    void OnBackgroundClick();
    void OnBottleClick();
    void OnCapClick();
    void OnSelectContentField(int index);
    void OnBuyBtnClick(int index);
    void OnWatchBtnClick();

    void ChooseContent(int index);
    void RefreshContents(ItemType kind);
    void ContentFieldsLock();
    void RefreshCoinCostContent();
    void ContentBtnInteract(bool status);
    void ContentFieldsCheckInit(ItemType kind);
    void UpdateBuyBtn(int);

    ContentField* Slot(int index) const { return contentFields_.At(static_cast<std::size_t>(index)); }
    std::int32_t BgCoinCost() const { return _bgCoinCost; }

protected:
    void OnPageCreated() override;

private:
    using Text = corvane::PageElement<engine::TextLabel>;

    void SwitchTab(ItemType kind);
    void HighlightTab(ItemType kind);
    void SetCoinText();
    float ScreenHeight() const;
    void SlideTo(float y, std::function<void()> whenDone);
    std::int32_t PriceOf(ItemType kind) const;
    static nlohmann::ordered_json SlotDump(const ContentField& slot);

    // The template's elements, in the order of the state dump's "shopPage".
    corvane::PageDumpValue tabDump_{this, "tab", [] { return ItemTypeName(nowChosen); }};
    corvane::PageButton closeBtn_{this, "closeBtn", &ShopPage::OnCloseClick, "buttons/close"};
    corvane::PageButton backgroundBtn_{this, "backgroundBtn", &ShopPage::OnBackgroundClick,
                                       "buttons/background"};
    corvane::PageButton bottleBtn_{this, "bottleBtn", &ShopPage::OnBottleClick, "buttons/bottle"};
    corvane::PageButton capBtn_{this, "capBtn", &ShopPage::OnCapClick, "buttons/cap"};
    corvane::PageElement<engine::Button> buyBtn_{this, "buyBtn", "buttons/buy"};
    // Its taps come from the template's reward-video button, which names OnWatchBtnClick.
    corvane::PageElement<engine::Button> watchBtn_{this, "watchBtn", "buttons/watch"};
    corvane::PageAction watchAction_{this, "OnWatchBtnClick", [this] { OnWatchBtnClick(); }};
    Text coinCount_{this, "coinCount", "texts/coinCount"};
    Text watchBtnText_{this, "watchBtnText", "texts/watch"};
    corvane::PageElementList<ContentField> contentFields_{
        this, "contentFields", SlotCount, "slots", [](const ContentField& slot) { return SlotDump(slot); }};

    // The page's own rectangle, which the slide moves.
    engine::Ref<engine::RectPlacement> trans_;
    std::int32_t _bgCoinCost = 1000;
    std::int32_t _bottleCoinCost = 1000;
    std::int32_t _capCoinCost = 1000;
    engine::Tween slide_;
};

}  // namespace game
