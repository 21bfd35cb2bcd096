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
    std::vector<ChallengePageContentField*> fields;
    Object().GetComponentsInChildren(fields, true);
    for (ChallengePageContentField* field : fields) {
        contentFields_.emplace_back(field);
    }
    if (contentFields_.size() != DaysPerWeek) {
        engine::Log::Errorf("ChallengePage: the calendar has {} days, not {}", contentFields_.size(),
                            DaysPerWeek);
    }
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
    marks.weekOffset = rewardsEarned >= DaysPerWeek ? DaysPerWeek : 0;
    const int taken = rewardsEarned % DaysPerWeek;
    const int loginDay = loginDays % DaysPerWeek;
    for (int i = 0; i < DaysPerWeek; ++i) {
        marks.days[static_cast<std::size_t>(i)] = i < taken ? Status::Taken : Status::Default;
    }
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
    const int offset = MarkCalendar(corvane::RecordManager::Data().GETRewardTimes, 0).weekOffset;
    week_ = offset == 0 ? 1 : 2;
    const auto& rewards = database->challengeRewardDatas;
    for (int i = 0; i < FilledDays && i < static_cast<int>(contentFields_.size()); ++i) {
        const auto entry = static_cast<std::size_t>(offset + i);
        ChallengePageContentField* field = contentFields_[static_cast<std::size_t>(i)].Get();
        if (!field || entry >= rewards.size()) {
            continue;
        }
        field->ShowReward(rewards[entry].RewardType == RewardType::Bottle, rewards[entry].RewardIndex);
    }
}

void ChallengePage::CheckContentField() {
    const corvane::RecordData& record = corvane::RecordManager::Data();
    const Marks marks = MarkCalendar(record.GETRewardTimes, record.loginDayNum);
    for (std::size_t i = 0; i < contentFields_.size() && i < marks.days.size(); ++i) {
        ChallengePageContentField* field = contentFields_[i].Get();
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
    animation_.PlayClose([this] {
        corvane::UIManager::Close(*this);
        if (GameController::EnterChallengeLevel()) {
            GameController::SetEnterChallengeLevel(false);
        }
    });
}

nlohmann::ordered_json ChallengePage::SlotsDump() const {
    nlohmann::ordered_json slots = nlohmann::ordered_json::array();
    for (const engine::Ref<ChallengePageContentField>& field : contentFields_) {
        slots.push_back(field ? field->DumpJson() : nlohmann::ordered_json(nullptr));
    }
    return slots;
}

}  // namespace game
