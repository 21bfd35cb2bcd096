/*
 * Tests a scene load that stops short of the switch and waits for permission. LoadScene starts a
 * task which moves the status from Loading to WaitForActivation; the old scene stays current until
 * a test writes Activate into that status. Frames drives the task, and the scheduler's running
 * count shows whether it is still alive. Load state is static, so the fixture resets it on both
 * sides of each test.
 */
#include "framework/time/ScenesManager.h"

#include <gtest/gtest.h>

#include "platform/core/FrameTask.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace corvane {
namespace {

class ScenesManagerTest : public corvanetest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ScenesManager::ResetLoadForTests();
        // Each scene gets one root object of its own, so finding that object shows which scene was
        // really built.
        engine::Runtime::RegisterScene("Splash",
                                       [](engine::Scene& scene) { scene.CreateObject("SplashCanvas"); });
        engine::Runtime::RegisterScene("Game", [](engine::Scene& scene) { scene.CreateObject("Board"); });
        engine::Runtime::LoadScene("Splash");
    }
    void TearDown() override {
        ScenesManager::ResetLoadForTests();
        FrameworkTest::TearDown();
    }
    static std::string CurrentScene() { return engine::Scenes::Current().Name(); }
};

TEST_F(ScenesManagerTest, BeforeAnyLoadTheStatusIsDone) {
    EXPECT_EQ(ScenesManager::SceneLoadStatus(), SceneLoadStatus::Done);
    // Progress is 0 although the status is Done, so progress alone cannot tell whether a load is
    // pending.
    EXPECT_EQ(ScenesManager::LoadingProgress(), 0.0f);
}

TEST_F(ScenesManagerTest, ALoadNeverActivatedWaitsForeverAtNinetyPercent) {
    ScenesManager::LoadScene("Game");
    EXPECT_EQ(ScenesManager::SceneLoadStatus(), SceneLoadStatus::Loading);
    // Far more frames than the load needs: the status, the 0.9 and the one running task must hold
    // for as long as nobody activates.
    Frames(60);
    EXPECT_EQ(ScenesManager::SceneLoadStatus(), SceneLoadStatus::WaitForActivation);
    EXPECT_FLOAT_EQ(ScenesManager::LoadingProgress(), 0.9f);
    EXPECT_EQ(CurrentScene(), "Splash");
    EXPECT_EQ(engine::TaskScheduler::RunningCount(), 1u);
}

TEST_F(ScenesManagerTest, WritingActivateLetsTheSceneTakeOverOnTheNextFrame) {
    ScenesManager::LoadScene("Game");
    int frames = 0;
    // The limit of 30 frames turns a load that never gets ready into a failed assertion below
    // instead of an endless loop.
    while (ScenesManager::SceneLoadStatus() != SceneLoadStatus::WaitForActivation && frames < 30) {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(ScenesManager::SceneLoadStatus(), SceneLoadStatus::WaitForActivation);
    // Waiting longer must not let the new scene in.
    Frames(3);
    ASSERT_EQ(CurrentScene(), "Splash");

    ScenesManager::SetSceneLoadStatus(SceneLoadStatus::Activate);
    Frames(1);
    EXPECT_EQ(CurrentScene(), "Game");
    EXPECT_NE(engine::Scenes::FindRoot("Board"), nullptr);
    // The status does not become Done after the switch; it reads WaitForActivation again, so
    // callers cannot use it to detect the takeover.
    EXPECT_EQ(ScenesManager::SceneLoadStatus(), SceneLoadStatus::WaitForActivation);

    // The load task outlives the switch by one frame before the scheduler drops it.
    Frames(1);
    EXPECT_EQ(engine::TaskScheduler::RunningCount(), 0u);
    EXPECT_EQ(ScenesManager::SceneLoadStatus(), SceneLoadStatus::WaitForActivation);
    // The manager that ran the load lives on in the persistent scene.
    ASSERT_NE(ScenesManager::Instance(), nullptr);
    // Being in the persistent scene keeps the manager, and the load it runs, alive while Splash is
    // replaced.
    EXPECT_TRUE(ScenesManager::Instance()->Object().OwnerScene().IsPersistent());
}

TEST_F(ScenesManagerTest, AnUnknownSceneIsTheEnginesErrorAndEndsTheLoad) {
    ScenesManager::LoadScene("Nowhere");
    Frames(2);
    // Exactly one error and no task left: the load gives up without trying again, and Splash stays
    // current.
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_EQ(CurrentScene(), "Splash");
    EXPECT_EQ(engine::TaskScheduler::RunningCount(), 0u);
}

}  // namespace
}  // namespace corvane
