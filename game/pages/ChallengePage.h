#pragma once

#include <array>
#include <string_view>

#include "framework/ui/DialogAnimation.h"
#include "framework/ui/PageElementList.h"
#include "framework/ui/TemplatePage.h"
#include "game/pages/ChallengePageContentField.h"

namespace game {

// The daily challenge's seven-day calendar: the rewards of the current week, which days were
// taken and which can be earned now, and the button that starts today's challenge level. One
// challenge level can be won per login day; days not played add up.
class ChallengePage : public corvane::TemplatePage {
public:
    static constexpr std::string_view kTypeName = "ChallengePage";
    static constexpr int DaysPerWeek = 7;
    // The days of the calendar whose reward comes from the table; the last one's is drawn.
    static constexpr int FilledDays = 6;

    using Status = ChallengePageContentField::Status;
    // What the calendar shows for the record's rewards earned and login days.
    struct Marks {
        // The first table entry shown: 0 (first week) or 7 (second week, from 7 rewards on).
        int weekOffset = 0;
        std::array<Status, DaysPerWeek> days{};
        bool playable = false;
    };
    static Marks MarkCalendar(int rewardsEarned, int loginDays);

    void OnOpen() override;

    void SetContentFieldData();
    void CheckContentField();
    void OnClick();
    void Close();

protected:
    void OnPageCreated() override;

private:
    corvane::PageButton clickBtn_{this, "clickBtn", &ChallengePage::OnClick, "buttons/click"};
    corvane::PageButton closeBtn_{this, "closeBtn", &ChallengePage::Close, "buttons/close"};
    corvane::PageElementList<ChallengePageContentField> contentFields_{
        this, "contentFields", DaysPerWeek, "contentFields",
        [](const ChallengePageContentField& day) { return day.DumpJson(); }};
    corvane::PageDumpValue weekDump_{this, "week", [this] { return week_; }};

    corvane::DialogAnimation animation_;
    // 1 for the first week's rewards, 2 for the second's.
    int week_ = 1;
    // Starting the level or closing acts once per opening: the closing animation's end would
    // otherwise clear the flag of a challenge level started meanwhile.
    bool leaving_ = false;
};

}  // namespace game
