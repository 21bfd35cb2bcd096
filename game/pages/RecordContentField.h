#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextLabel.h"

namespace game {

// One row of the withdrawal records: the amount, when it was asked for and how far it got.
class RecordContentField : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RecordContentField";
    static constexpr int StatusCount = 7;

    // The amount as money, the time as given and the status's text ("idt_WithdrawRecordStatus" +
    // status); a status outside 0..6 leaves the status text as it was.
    void UpdateItem(double cash, const std::string& time, std::int32_t status);

    // The row in the state dump: shown and its three texts.
    nlohmann::ordered_json DumpJson() const;

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::TextLabel> cashText_;
    engine::Ref<engine::TextLabel> timeText_;
    engine::Ref<engine::TextLabel> stateText_;
};

}  // namespace game
