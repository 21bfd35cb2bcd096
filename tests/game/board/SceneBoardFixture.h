/*
 * Builds a live board scene for a test and moves it forward one fixed frame at a time. A test
 * derives from the fixture, calls StartLevel and then advances with Frames, Seconds or RunUntil;
 * time passes only through these. The test's hooks, the bottle manager and the engine's runtime
 * are shared state outside the scene, so the constructor and the destructor both clear them.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BoardFixture.h"
#include "framework/core/PoolManager.h"
#include "framework/core/Singleton.h"
#include "framework/record/RecordManager.h"
#include "game/board/BoardCatalogue.h"
#include "game/board/BoardScene.h"
#include "game/board/CameraController.h"
#include "game/board/model/PuzzleDatabase.h"
#include "platform/core/FrameSystems.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteCache.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tweens.h"

namespace game::testing {

// A fixed step makes a run independent of the machine's speed: one second is 60 frames.
inline constexpr double kFrame = 1.0 / 60;
inline const glm::ivec2 kScreen{540, 960};

// The board as the game scene builds it: camera, background, board, effects and tap receiver,
// the pools made from the shipped templates, tweens running in the frame. The rest of the game
// is the recording standalone hooks, with the shipped puzzle database.
class SceneBoardTest : public ::testing::Test {
protected:
    // Static state outlives a single test, so it is cleared before anything is built. The hooks
    // receive their database and are installed before the scene loads, so that scene code finds
    // them in place.
    SceneBoardTest() {
        engine::Log::SetStandardErrorEnabled(false);
        BottlesManager::ResetClassState();
        ResetWorld();
        database_ = PuzzleDatabase::Load();
        hooks.database = database_;
        hooks.curLevelIndex = 3;
        scoped_ = std::make_unique<ScopedBoardHooks>(hooks);
        // With both names unset, a bottle or cap chosen by an earlier test cannot carry over.
        corvane::RecordManager::Data().SetSelectedBottleName(std::nullopt);
        corvane::RecordManager::Data().SetSelectCapName(std::nullopt);
        engine::Camera::SetScreenSize(kScreen);
        tweens_ = engine::FrameSystems::Add(engine::FramePhase::Frame, [] {
            engine::Tweens::Update(static_cast<float>(engine::Clock::DeltaTime()),
                                   static_cast<float>(engine::Clock::UnscaledDeltaTime()));
        });
        engine::Runtime::RegisterScene("BoardTest", [](engine::Scene& scene) { BoardScene::Build(scene); });
        engine::Runtime::LoadScene("BoardTest");
        BottlesManager::InitBottlePool(engine::Prefabs::Load(BoardScene::BottleTemplatePath));
        BottlesManager::InitSpoutPool(engine::Prefabs::Load(BoardScene::SpoutTemplatePath));
    }
    // The hooks stay installed until the world is shut down, so code that runs during the shutdown
    // can still reach them.
    ~SceneBoardTest() override {
        BottlesManager::ResetClassState();
        tweens_.Reset();
        ResetWorld();
        scoped_.reset();
        engine::Log::SetStandardErrorEnabled(true);
    }

    static void ResetWorld() {
        engine::Tweens::KillAll();
        engine::Runtime::Shutdown();
        corvane::ResetSingletonsForTests();
        BoardCatalogue::ClearSprites();
    }

    // Starts a level and plays the slide to its end.
    void StartLevel(const LevelData& level) {
        hooks.levelData = level;
        hooks.bottleIsTouched = false;
        BottlesManager::InitBottles();
        Seconds(0.7);
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Runtime::RunFrame(kFrame);
        }
    }
    // Adding 0.5 rounds to the nearest frame: 0.7 seconds is 42 frames, even if the division lands
    // just below 42 and would be cut to 41.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
    // Frames until `done` holds (true) or `limit` seconds have passed (false).
    static bool RunUntil(const std::function<bool()>& done, double limit = 10.0) {
        // The condition is tested before each frame, so one that already holds costs no frame.
        for (int i = 0; i < static_cast<int>(limit / kFrame); ++i) {
            if (done()) {
                return true;
            }
            engine::Runtime::RunFrame(kFrame);
        }
        // One more look, so that a condition met by the very last frame still counts.
        return done();
    }
    static BottleController& Bottle(int index) {
        // A negative index turns into a huge unsigned one, which at() rejects just like an index
        // past the end.
        return *BottlesManager::Bottles().at(static_cast<std::size_t>(index));
    }
    static int ActiveSpouts() {
        int active = 0;
        // Without a pool the count is 0, and empty entries in the pool are skipped.
        if (corvane::Pool* pool = BottlesManager::SpoutPool()) {
            for (const auto& spout : pool->PooledObjects()) {
                active += spout && spout->ActiveSelf() ? 1 : 0;
            }
        }
        return active;
    }
    static engine::Camera& BoardCamera() { return *CameraController::MainCamera(); }
    static glm::vec2 OnScreen(const BottleController& bottle) {
        return glm::vec2(BoardCamera().WorldToScreenPoint(bottle.GetTransform().Position()));
    }

    RecordingHooks hooks;
    std::shared_ptr<const PuzzleDatabase> database_;

private:
    // Declared after hooks, so it is destroyed before the object it was made from.
    std::unique_ptr<ScopedBoardHooks> scoped_;
    engine::FrameHook tweens_;
};

}  // namespace game::testing
