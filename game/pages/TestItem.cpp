/*
 * Fills one list entry from its index and hands button clicks back to the caller through a
 * callback. OnCreated looks up the two child elements that UpdateItem and DumpJson use afterwards,
 * and both of those cope with either one being absent.
 */
#include "game/pages/TestItem.h"

#include <string>

#include "framework/ui/PageElement.h"
#include "game/pages/CellElement.h"

namespace game {

void TestItem::OnCreated() {
    withdrawBtn_ = CellElement<engine::Button>(*this, "withdrawBtn");
    titleText_ = CellElement<engine::TextLabel>(*this, "titleText");
}

void TestItem::UpdateItem(std::int32_t index, float, float, WithdrawClick onWithdrawClick) {
    index_ = index;
    if (titleText_) {
        // The index counts from 0 but the term is given a number from 1, so index 0 shows as 1.
        titleText_->SetTerm("idt_WithdrawTier", {std::to_string(index + 1)});
    }
    if (engine::Button* button = withdrawBtn_.Get()) {
        // The listener keeps its own copy of the index, so a later UpdateItem does not change what
        // it reports.
        button->WhenClicked().Add([onWithdrawClick = std::move(onWithdrawClick), index] {
            if (onWithdrawClick) {
                onWithdrawClick(index);
            }
        });
    }
}

nlohmann::ordered_json TestItem::DumpJson() const {
    nlohmann::ordered_json dump = {
        {"index", index_},
        {"title", titleText_ ? nlohmann::ordered_json(titleText_->Text()) : nlohmann::ordered_json(nullptr)},
        {"withdrawBtn",
         withdrawBtn_ ? corvane::page_detail::ButtonDump(*withdrawBtn_) : nlohmann::ordered_json(nullptr)},
        {"withdrawListeners", withdrawBtn_ ? withdrawBtn_->WhenClicked().Count() : 0}};
    return dump;
}

}  // namespace game
