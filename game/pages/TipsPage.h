#pragma once

#include <string_view>

#include "framework/ui/TemplatePage.h"
#include "platform/ui/TextLabel.h"

namespace game {

// A short message that closes itself `delayCloseTime` seconds of real time after it opened, so
// it also goes away while the game's time scale is 0.
class TipsPage : public corvane::TemplatePage {
public:
    static constexpr std::string_view kTypeName = "TipsPage";
    static constexpr float DefaultDelayCloseTime = 0.7f;

    void OnOpen() override;

protected:
    void OnFrame() override;

private:
    corvane::PageElement<engine::TextLabel> tipsText_{this, "tipsText", "texts/tips"};
    corvane::PageDumpValue delayDump_{this, "delayCloseTime", [this] { return delayCloseTime_; }};
    corvane::PageDumpValue openedDump_{this, "openedRealtime", [this] { return openedRealtime_; }};

    float delayCloseTime_ = DefaultDelayCloseTime;
    double openedRealtime_ = 0.0;
};

}  // namespace game
