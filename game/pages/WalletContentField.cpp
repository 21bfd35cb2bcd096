/*
 * Looks up the parts of a wallet entry once, at creation, and wires its button to GetCash. The
 * texts and the slider are only read here, for the dump; nothing in this class sets them.
 */
#include "game/pages/WalletContentField.h"

#include "game/pages/CellElement.h"
#include "game/pages/PageSound.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"

namespace game {

void WalletContentField::OnCreated() {
    rmbText_ = CellElement<engine::TextLabel>(*this, "rmbText");
    persentageText_ = CellElement<engine::TextLabel>(*this, "persentageText");
    getCashBtn_ = CellElement<engine::Button>(*this, "getCashBtn");
    persentageSlider_ = CellElement<engine::Slider>(*this, "persentageSlider");
    if (engine::Button* button = getCashBtn_.Get()) {
        // The listener holds a Ref instead of a bare pointer and tests it on each click, so a
        // click that comes after the entry is gone does nothing.
        button->WhenClicked().Add([self = engine::Ref<WalletContentField>(this)] {
            if (self) {
                self->GetCash();
            }
        });
    }
}

// Changes no state: a click leaves just a sound and a log line.
void WalletContentField::GetCash() {
    PlayClickSound();
    engine::Log::Info("WalletContentField: withdrawing is not available");
}

nlohmann::ordered_json WalletContentField::DumpJson() const {
    // A part the template lacks is dumped as null, which keeps it apart from an empty text or a
    // slider at 0.
    return {{"rmb", rmbText_ ? nlohmann::ordered_json(rmbText_->Text()) : nlohmann::ordered_json(nullptr)},
            {"persentage", persentageText_ ? nlohmann::ordered_json(persentageText_->Text())
                                           : nlohmann::ordered_json(nullptr)},
            {"slider", persentageSlider_ ? nlohmann::ordered_json(persentageSlider_->Value())
                                         : nlohmann::ordered_json(nullptr)},
            {"getCashBtn",
             getCashBtn_ ? corvane::page_detail::ButtonDump(*getCashBtn_) : nlohmann::ordered_json(nullptr)}};
}

}  // namespace game
