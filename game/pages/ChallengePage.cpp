/*
 * Turns two record counters, rewards earned and login days, into the look of a seven-day calendar
 * and starts the next challenge level. Opening the page clears the latch leaving_, plays the
 * animation, fills the reward icons from the level database and then marks the days. Both steps go
 * through MarkCalendar, which depends on its arguments alone, so icons and marks agree on the
 * week. Starting a level and closing share the latch, so the first of them wins until the page
 * opens again.
 */
#include "game/pages/ChallengePage.h"

#include <algorithm>

#include "framework/core/Messenger.h"
#include "framework/record/RecordManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/GameController.h"
#include "game/pages/PageSounds.h"
#include "game/pages/RunningLevelFlow.h"
#include "platform/base/Log.h"

namespace game {

void ChallengePage::OnPageCreated() {
    animation_.Attach(*this, {.fadeInSeconds = 0.5f, .scaleInSeconds = 0.3f, .scaleOutSeconds = 0.3f});
}

void ChallengePage::OnOpen() {
    leaving_ = false;
    animation_.PlayOpen();
    SetContentFieldData();
    CheckContentField();
}

ChallengePage::Marks ChallengePage::MarkCalendar(int rewardsEarned, int loginDays) {
    // The record keeps both counters at 0 or above.
    rewardsEarned = std::max(0, rewardsEarned);
    loginDays = std::max(0, loginDays);
    Marks marks;
    // The second week starts at 7 rewards and stays from there on: 6 gives offset 0, 7 gives 7,
    // and 15 still gives 7 while the row of marks has begun again with one taken day.
    marks.weekOffset = rewardsEarned >= DaysPerWeek ? DaysPerWeek : 0;
    const int taken = rewardsEarned % DaysPerWeek;
    const int loginDay = loginDays % DaysPerWeek;
    for (int i = 0; i < DaysPerWeek; ++i) {
        marks.days[static_cast<std::size_t>(i)] = i < taken ? Status::Taken : Status::Default;
    }
    // With 9 rewards and 11 login days, taken is 2 and loginDay is 4: slots 0 and 1 are taken, 2
    // and 3 available, the rest default. Equal counters leave nothing to play.
    marks.playable = rewardsEarned < loginDays;
    if (marks.playable) {
        // Days not played add up, but only up to the end of this week's row.
        for (int i = taken; i < loginDay; ++i) {
            marks.days[static_cast<std::size_t>(i)] = Status::Available;
        }
    }
    return marks;
}

void ChallengePage::SetContentFieldData() {
    const PuzzleDatabase* database = GameController::LevelDatabase();
    if (!database) {
        return;
    }
    // Zero login days will do here, since the week offset depends on the rewards alone.
    const int offset = MarkCalendar(corvane::RecordManager::Data().GETRewardTimes, 0).weekOffset;
    week_ = offset == 0 ? 1 : 2;
    const auto& rewards = database->challengeRewardDatas;
    for (int i = 0; i < FilledDays; ++i) {
        const auto entry = static_cast<std::size_t>(offset + i);
        ChallengePageContentField* field = contentFields_.At(static_cast<std::size_t>(i));
        if (!field || entry >= rewards.size()) {
            continue;
        }
        field->ShowReward(rewards[entry].RewardType == RewardType::Bottle, rewards[entry].RewardIndex);
    }
}

void ChallengePage::CheckContentField() {
    const corvane::RecordData& record = corvane::RecordManager::Data();
    const Marks marks = MarkCalendar(record.GETRewardTimes, record.loginDayNum);
    for (std::size_t i = 0; i < marks.days.size(); ++i) {
        ChallengePageContentField* field = contentFields_.At(i);
        if (!field) {
            continue;
        }
        switch (marks.days[i]) {
            case Status::Taken:
                field->RewardGetStatus();
                break;
            case Status::Available:
                field->NowAvailable();
                break;
            case Status::Default:
                field->DefaultStatus();
                break;
        }
    }
    clickBtn_.SetInteractable(marks.playable);
}

void ChallengePage::OnClick() {
    PlayClickSound();
    if (leaving_) {
        return;
    }
    leaving_ = true;
    engine::Log::Info("aa");
    // The count of rewards earned doubles as the index of the next level: with 3 earned, index 3
    // is started.
    const int challengeLevel = corvane::RecordManager::Data().GETRewardTimes;
    if (GameController* controller = RunningLevelFlow()) {
        controller->StartChallengeLevel(challengeLevel);
    }
    GameController::SetCurChallengeLevelIndex(challengeLevel);
    corvane::Messenger<bool>::Broadcast("OnEnterChallengeLevel", true);
    corvane::UIManager::Close(*this);
}

void ChallengePage::Close() {
    PlayClickSound();
    if (leaving_) {
        return;
    }
    leaving_ = true;
    // The page stays open until the animation ends; only then is it closed and a challenge flag
    // that is still set cleared.
    animation_.PlayClose([this] {
        corvane::UIManager::Close(*this);
        if (GameController::EnterChallengeLevel()) {
            GameController::SetEnterChallengeLevel(false);
        }
    });
}

}  // namespace game
