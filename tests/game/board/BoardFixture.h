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
    void PlayRefusalShake(BottleController& bottle) override {
        shaken.push_back(&bottle);
        StandaloneBoardHooks::PlayRefusalShake(bottle);
    }
    void CapBottle(BottleController& bottle) override { capped.push_back(&bottle); }
    void PlayRefusalSound() override { ++refusalSounds; }
    SoundToken PlayPourSound(int clip) override {
        pourClips.push_back(clip);
        return static_cast<SoundToken>(pourClips.size());
    }
    void StopPourSound(SoundToken sound) override { stoppedSounds.push_back(sound); }
    void PlayFillUpSound() override { ++fillUps; }
    void UncapBottle(BottleController& bottle) override { uncapped.push_back(&bottle); }

    int levelStarts = 0;
    int noSteps = 0;
    std::vector<int> guideUpdates;
    int failedPagesOpened = 0;
    int stepDisplays = 0;
    int finishLevelCalls = 0;
    int victories = 0;
    std::vector<BottleController*> shaken;
    std::vector<BottleController*> capped;
    std::vector<BottleController*> uncapped;
    int refusalSounds = 0;
    std::vector<int> pourClips;
    std::vector<SoundToken> stoppedSounds;
    int fillUps = 0;
};

// A definition bottle, layers listed from the top down as (amount, colour).
inline BottleData Filled(std::vector<std::pair<float, int>> topDown) {
    BottleData bottle;
    for (auto [amount, color] : topDown) {
        bottle.WaterLayers.emplace_back(amount, color);
    }
    return bottle;
}

// Streamed amounts carry float rest; colours and layer count must match exactly.
inline void ExpectLayersNear(const std::vector<WaterLayer>& actual, const std::vector<WaterLayer>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(actual[i].ColorIndex, expected[i].ColorIndex) << "layer " << i;
        EXPECT_NEAR(actual[i].Amount, expected[i].Amount, 1e-4f) << "layer " << i;
    }
}

inline LevelData Level(std::vector<BottleData> filled, int emptyBottles) {
    LevelData level;
    level.FullBottleCount = static_cast<int>(filled.size());
    level.EmptyBottleCount = emptyBottles;
    level.BottleData = std::move(filled);
    return level;
}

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

    void StartLevel(const LevelData& level) {
        hooks.levelData = level;
        hooks.bottleIsTouched = false;
        BottlesManager::InitBottles();
        ASSERT_TRUE(hooks.PlayPendingSlide());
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
