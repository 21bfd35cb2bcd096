#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/ui/ActionList.h"

namespace corvane {

// Put on a button of a page template: every tap of that button plays its press animation (the
// animation trigger "Click" on the same object).
class ButtonClick : public engine::Component {
public:
    static constexpr std::string_view ClickTrigger = "Click";

    void BtnClick();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::ActionList<>::Id clickAction_ = 0;
};

}  // namespace corvane
