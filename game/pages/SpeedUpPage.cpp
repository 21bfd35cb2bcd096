/*
 * Trades a reward video for a faster game. A tap starts the video and closes the page at once; the
 * reward is a static function, so it needs no page when the video ends. It sets the speed, adds
 * time to the record's LeftTime and saves, while an open page redraws that time every frame.
 */
#include "game/pages/SpeedUpPage.h"

#include "framework/core/Messenger.h"
#include "framework/record/RecordManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/time/TimeManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/GameController.h"
#include "game/pages/Placements.h"
#include "game/pages/RunningLevelFlow.h"

namespace game {

using corvane::RecordManager;

void SpeedUpPage::OnClick() {
    PlayClick();
    corvane::AdsManager::ShowRewardVideo(Placements::Key().RVSpeedUp, Placements::Scene().RVSpeedUp,
                                         &SpeedUpPage::OnVideoWatched);
    CloseNow();
}

void SpeedUpPage::OnVideoWatched() {
    corvane::Messenger<bool>::Broadcast("OnButtonSetFalse", true);
    corvane::RecordData& record = RecordManager::Data();
    record.totalADNum += 1;
    float watched = 1.0f;
    if (GameController* controller = RunningLevelFlow()) {
        controller->SetWatchADTimes(controller->WatchADTimes() + 1.0f);
        watched = controller->WatchADTimes();
    }
    // The count already includes this video: the second gives 2 and Speed, the third gives 3 and
    // FasterSpeed. Without a level flow watched stays 1, so Speed applies.
    record.SpeedUpScale = watched >= FasterFromVideo ? FasterSpeed : Speed;
    corvane::TimeManager::SetSpeed(static_cast<float>(record.SpeedUpScale));
    auto config = ConfigManager::GameConfig();
    record.LeftTime += config ? config->baseSpeedUpTime : GameConfig{}.baseSpeedUpTime;
    RecordManager::Save();
}

void SpeedUpPage::OnFrame() {
    ShowTimeLeft();
}

void SpeedUpPage::ShowTimeLeft() {
    if (timeText_) {
        timeText_->SetText(GameController::invertTime(static_cast<int>(RecordManager::Data().LeftTime)));
    }
}

void SpeedUpPage::Close() {
    CloseAnimated();
}

}  // namespace game
