/*
 * Fills the three labels of a row and reports them for the state dump. The labels are looked up by
 * name once, at creation; one that the template lacks is skipped on updates and dumped as null.
 */
#include "game/pages/RecordContentField.h"

#include "game/pages/CashText.h"
#include "game/pages/CellElement.h"
#include "platform/core/SceneObject.h"

namespace game {
namespace {

nlohmann::ordered_json TextOf(const engine::Ref<engine::TextLabel>& label) {
    return label ? nlohmann::ordered_json(label->Text()) : nlohmann::ordered_json(nullptr);
}

}  // namespace

void RecordContentField::OnCreated() {
    cashText_ = CellElement<engine::TextLabel>(*this, "cashText");
    timeText_ = CellElement<engine::TextLabel>(*this, "timeText");
    stateText_ = CellElement<engine::TextLabel>(*this, "stateText");
}

void RecordContentField::UpdateItem(double cash, const std::string& time, std::int32_t status) {
    if (cashText_) {
        cashText_->SetText(CashText(cash));
    }
    if (timeText_) {
        timeText_->SetText(time);
    }
    // Status 3 selects the term idt_WithdrawRecordStatus3, while 7 fails the range test.
    if (stateText_ && status >= 0 && status < StatusCount) {
        stateText_->SetTerm("idt_WithdrawRecordStatus" + std::to_string(status));
    }
}

nlohmann::ordered_json RecordContentField::DumpJson() const {
    // The texts are read back from the labels, so the dump gives what the row holds now rather
    // than the values passed to UpdateItem.
    return {{"shown", Object().ActiveInHierarchy()},
            {"cash", TextOf(cashText_)},
            {"time", TextOf(timeText_)},
            {"state", TextOf(stateText_)}};
}

}  // namespace game
