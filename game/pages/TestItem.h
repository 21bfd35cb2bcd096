#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace game {

// One entry of the trial wallet page: its number and a withdraw button that reports the entry's
// index to the page.
class TestItem : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TestItem";
    using WithdrawClick = std::function<void(std::int32_t index)>;

    // Adds a listener to the withdraw button that calls `onWithdrawClick(index)`; every call adds
    // one more. The coins and the progress are not shown.
    void UpdateItem(std::int32_t index, float coinCount, float progress, WithdrawClick onWithdrawClick);

    nlohmann::ordered_json DumpJson() const;

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::Button> withdrawBtn_;
    engine::Ref<engine::TextLabel> titleText_;
    std::int32_t index_ = -1;
};

}  // namespace game
