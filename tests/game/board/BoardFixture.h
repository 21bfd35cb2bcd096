#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/board/BoardHooks.h"
#include "game/board/BottleController.h"
#include "game/board/BottlesManager.h"
#include "game/board/PourMoveStepper.h"
#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"
#include "tests/game/board/model/LevelBuilders.h"

namespace game::testing {

// Standalone hooks that count what the board tells the rest of the game.
class RecordingHooks : public StandaloneBoardHooks {
public:
    void OnLevelStart() override { ++levelStarts; }
    void OnNoSteps() override { ++noSteps; }
    void OnFirstGuideUpdate(int tapCount) override { guideUpdates.push_back(tapCount); }
    void OpenChallengeLevelFailed() override { ++failedPagesOpened; }
    void UpdateChallengeSteps() override { ++stepDisplays; }
    void FinishLevel() override { ++finishLevelCalls; }
    void PlayVictorySound() override { ++victories; }
    void PlayRefusalSound() override { ++refusalSounds; }
    SoundToken PlayPourSound(int clip) override {
        pourClips.push_back(clip);
        return static_cast<SoundToken>(pourClips.size());
    }
    void StopPourSound(SoundToken sound) override { stoppedSounds.push_back(sound); }
    void PlayFillUpSound() override { ++fillUps; }

    int levelStarts = 0;
    int noSteps = 0;
    std::vector<int> guideUpdates;
    int failedPagesOpened = 0;
    int stepDisplays = 0;
    int finishLevelCalls = 0;
    int victories = 0;
    int refusalSounds = 0;
    std::vector<int> pourClips;
    std::vector<SoundToken> stoppedSounds;
    int fillUps = 0;
};

// Each test gets fresh board state and its own hooks; the player is past the first level unless a
// test says otherwise, so the first-level guide stays out of the way.
class BoardTest : public ::testing::Test {
protected:
    BoardTest() : scoped_(hooks) {
        BottlesManager::ResetClassState();
        engine::Runtime::Shutdown();
        hooks.curLevelIndex = 3;
        engine::Log::SetStandardErrorEnabled(false);  // refusals log a line each
    }
    ~BoardTest() override {
        BottlesManager::ResetClassState();
        engine::Runtime::Shutdown();
        engine::Log::SetStandardErrorEnabled(true);
    }

    // A bare bottle (no template parts): the model alone.
    static BottleController& NewBottle() {
        return engine::SceneObject::Create("Bottle").AddComponent<BottleController>();
    }
    // Gives a bare bottle the two parts whose state the rules change: a cap, shown while the
    // bottle is capped, and an animator without a shake clip, so that a shake lasts until its end
    // event instead of ending at once.
    static void GiveCapAndShake(BottleController& bottle) {
        BottleController::Parts parts;
        engine::SceneObject& cap = engine::SceneObject::Create("Cap", &bottle.Object());
        cap.SetActive(false);
        parts.cap = engine::Ref<engine::SceneObject>(cap);
        parts.capOpenPos =
            engine::Ref<engine::SceneObject>(engine::SceneObject::Create("CapOpen", &bottle.Object()));
        parts.capClosePos =
            engine::Ref<engine::SceneObject>(engine::SceneObject::Create("CapClose", &bottle.Object()));
        parts.bottleAnimator = engine::Ref<engine::Animator>(bottle.AddComponent<engine::Animator>());
        bottle.SetParts(parts);
    }

    void StartLevel(const LevelData& level) {
        hooks.levelData = level;
        hooks.bottleIsTouched = false;
        BottlesManager::InitBottles();
        ASSERT_TRUE(BottlesManager::PlayPendingSlide());
    }
    BottleController& Bottle(int index) {
        return *BottlesManager::Bottles().at(static_cast<std::size_t>(index));
    }
    void Tap(int index) { BottlesManager::CheckHitBottle(Bottle(index)); }
    // Selects from, taps to and plays the pour to its end when one started.
    void Pour(int from, int to) {
        Tap(from);
        Tap(to);
        PourMoveStepper::PlayToEnd(Bottle(from));
    }

    RecordingHooks hooks;

private:
    ScopedBoardHooks scoped_;
};

}  // namespace game::testing
