#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

namespace game {

// A wallet entry: the amount to take, how far the player is towards it and the button to take
// it. Withdrawing is not part of the game yet, so the button does nothing.
class WalletContentField : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "WalletContentField";

    void GetCash();

    nlohmann::ordered_json DumpJson() const;

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::TextLabel> rmbText_;
    engine::Ref<engine::TextLabel> persentageText_;
    engine::Ref<engine::Button> getCashBtn_;
    engine::Ref<engine::Slider> persentageSlider_;
};

}  // namespace game
