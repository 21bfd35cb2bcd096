/*
 * Connects the board to the level flow through the single installed BoardHooks pointer. Questions
 * are answered from GameController, the saved record or the configuration, so little is stored
 * here. Events go out on the Messenger or to the page, guide or vibration concerned. Pour sounds
 * are the exception that needs state: PlayPourSound hands out a token and keeps the playing source
 * under it, and StopPourSound uses that token to end the right one.
 */
#include "game/flow/LevelFlowBoardHooks.h"

#include <algorithm>

#include "framework/audio/AudioManager.h"
#include "framework/core/Messenger.h"
#include "framework/notify/VibrateManager.h"
#include "framework/record/RecordManager.h"
#include "framework/ui/UIManager.h"
#include "game/board/GuideController.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/GameController.h"

namespace game {

LevelFlowBoardHooks::LevelFlowBoardHooks(GameController& controller) : controller_(controller) {}

// Keeps the installed pointer from outliving this object when nobody called Uninstall first.
LevelFlowBoardHooks::~LevelFlowBoardHooks() {
    Uninstall();
}

void LevelFlowBoardHooks::Install() {
    // A second pass would record this object as its own predecessor, and Uninstall would then put
    // it back instead of the earlier hooks.
    if (installed_) {
        return;
    }
    previous_ = BoardHooks::Installed();
    BoardHooks::Install(this);
    installed_ = true;
}

void LevelFlowBoardHooks::Uninstall() {
    if (installed_ && BoardHooks::Installed() == this) {
        BoardHooks::Install(previous_);
    }
    // Cleared even when other hooks have taken the place, so the destructor's call after an
    // explicit Uninstall changes nothing.
    installed_ = false;
}

const LevelData* LevelFlowBoardHooks::CurrentLevelData() const {
    return GameController::LevelData();
}

int LevelFlowBoardHooks::CurLevelIndex() const {
    // Taken from the saved record, not from GameController::CurLevelIndex(), which is a separate
    // value.
    return corvane::RecordManager::Data().CurLevelIndex();
}

LevelMode LevelFlowBoardHooks::CurrentMode() const {
    return GameController::CurrentMode();
}

bool LevelFlowBoardHooks::BottleIsTouched() const {
    return controller_.BottleIsTouched();
}

void LevelFlowBoardHooks::SetBottleIsTouched(bool touched) {
    controller_.SetBottleIsTouched(touched);
}

void LevelFlowBoardHooks::SetIsBottleFull(bool full) {
    GameController::SetIsBottleFull(full);
}

void LevelFlowBoardHooks::SetIsColorWrong(bool wrong) {
    GameController::SetIsColorWrong(wrong);
}

bool LevelFlowBoardHooks::IsBottleFull() const {
    return GameController::IsBottleFull();
}

bool LevelFlowBoardHooks::IsColorWrong() const {
    return GameController::IsColorWrong();
}

void LevelFlowBoardHooks::FinishLevel() {
    controller_.FinishLevel();
}

const PuzzleDatabase* LevelFlowBoardHooks::Database() const {
    return GameController::LevelDatabase();
}

BoardRows LevelFlowBoardHooks::Rows() const {
    const auto config = ConfigManager::GameConfig();
    // Without a configuration the defaults of GameConfig supply the rows, so the board gets an
    // answer either way.
    const GameConfig numbers = config ? *config : GameConfig{};
    return BoardRows{numbers.bottlePosOneRow, numbers.bottlePosTwoRow1, numbers.bottlePosTowRow2};
}

void LevelFlowBoardHooks::OnLevelStart() {
    corvane::Messenger<bool>::Broadcast("OnLevelStart", true);
}

void LevelFlowBoardHooks::OnNoSteps() {
    corvane::Messenger<bool>::Broadcast("OnNoSteps", true);
}

void LevelFlowBoardHooks::OnFirstGuideUpdate(int tapCount) {
    corvane::Messenger<int>::Broadcast("OnFirstGuideUpdate", tapCount);
}

namespace {

// One display shared by all instances, empty until a page registers. Setting an empty function
// removes it, which must happen before whatever the old one captured goes away.
std::function<void()>& ChallengeStepsDisplay() {
    static std::function<void()> display;
    return display;
}

}  // namespace

void LevelFlowBoardHooks::SetChallengeStepsDisplay(std::function<void()> display) {
    ChallengeStepsDisplay() = std::move(display);
}

void LevelFlowBoardHooks::UpdateChallengeSteps() {
    // Calling an empty std::function throws, so with no page registered the update is dropped.
    if (ChallengeStepsDisplay()) {
        ChallengeStepsDisplay()();
    }
}

void LevelFlowBoardHooks::BottleGuideDisplay() {
    if (GuideController* guide = GuideController::Instance()) {
        guide->BottleGuideDisplay();
    }
}

void LevelFlowBoardHooks::WeakVibrate() {
    corvane::VibrateManager::WeakVibrate();
}

void LevelFlowBoardHooks::OpenChallengeLevelFailed() {
    if (auto config = ConfigManager::UIConfig()) {
        corvane::UIManager::Open(config->ChallengeLevelFailed);
    }
}

namespace {

using Clip = std::shared_ptr<const engine::AudioClip>;

// Gives a null clip when there is no audio configuration. The result is a shared pointer of its
// own, so the clip stays valid after the local configuration handle is released.
template <typename Pick>
Clip ConfiguredClip(Pick pick) {
    const auto config = ConfigManager::AudioConfig();
    return config ? pick(*config) : nullptr;
}

}  // namespace

void LevelFlowBoardHooks::PlayPopUpSound() {
    corvane::AudioManager::PlaySound(ConfiguredClip([](const auto& audio) { return audio.PopUp; }));
}

void LevelFlowBoardHooks::PlayVictorySound() {
    corvane::AudioManager::PlaySound(ConfiguredClip([](const auto& audio) { return audio.Victory; }));
}

void LevelFlowBoardHooks::PlayRefusalSound() {
    corvane::AudioManager::PlaySound(ConfiguredClip([](const auto& audio) { return audio.PourNegeative; }));
}

void LevelFlowBoardHooks::PlayFillUpSound() {
    corvane::AudioManager::PlaySound(ConfiguredClip([](const auto& audio) { return audio.FillUp; }));
}

SoundToken LevelFlowBoardHooks::PlayPourSound(int clip) {
    const Clip pour = ConfiguredClip([clip](const auto& audio) -> Clip {
        const auto& clips = audio.Pour;
        // An index outside the list gives no clip: with three clips, 0 to 2 are valid while -1 and
        // 3 yield null. The sign is tested before the cast, which would turn -1 into a huge index.
        return clip >= 0 && clip < static_cast<int>(clips.size()) ? clips[static_cast<std::size_t>(clip)]
                                                                  : nullptr;
    });
    corvane::AudioSourceComponent* source = corvane::AudioManager::PlaySound(pour);
    // 0 means that no pour started. Real tokens begin at 1 because the counter is raised before
    // use, so passing 0 to StopPourSound matches nothing.
    if (!source) {
        return 0;
    }
    // Forget the pours that ended on their own, so the list stays as short as the pours on screen.
    std::erase_if(pours_,
                  [](const PlayingPour& playing) { return !playing.source || !playing.source->IsPlaying(); });
    // The clip is stored beside the source so that StopPourSound can tell whether the source still
    // plays this pour.
    pours_.push_back(PlayingPour{++lastPourToken_, engine::Ref<corvane::AudioSourceComponent>(source), pour});
    return lastPourToken_;
}

void LevelFlowBoardHooks::StopPourSound(SoundToken sound) {
    const auto found = std::find_if(pours_.begin(), pours_.end(),
                                    [sound](const PlayingPour& playing) { return playing.token == sound; });
    // Normal for a pour that was already stopped, or that ended and was swept out when a later one
    // started.
    if (found == pours_.end()) {
        return;
    }
    // A pooled source may have moved on to another sound since; only stop it while it still pours.
    if (corvane::AudioSourceComponent* source = found->source.Get();
        source && source->Source().Clip() == found->clip && source->IsPlaying()) {
        corvane::AudioManager::StopSound(source, 0.0f);
    }
    // Dropped whether or not the source was stopped, so a repeated call with the same token has no
    // effect.
    pours_.erase(found);
}

}  // namespace game
