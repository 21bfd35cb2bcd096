/*
 * Runs the framework's single start-up call, CorvaneManager::Init, against a build config written
 * into the test's own asset root, then inspects what the managers left behind. The config has to
 * be written before Init, because its switches decide whether debug console sections are added.
 * Each case begins uninitialised, since the fixture ends any earlier run in SetUp.
 */
#include <gtest/gtest.h>

#include "framework/core/CorvaneManager.h"
#include "framework/debug/GMManager.h"
#include "framework/record/RecordManager.h"
#include "framework/time/TimeManager.h"
#include "framework/tween/TweenManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/time/Clock.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace corvane {
namespace {

using BootstrapTest = corvanetest::FrameworkTest;

TEST_F(BootstrapTest, InitStartsEveryManagerThatExistsAndEndsInitialised) {
    WriteBuildConfig(false);
    // Starts at 30 rather than the 60 expected below, so that check can't pass on a value that was
    // already there.
    engine::Runtime::SetTargetFrameRate(30);
    engine::Clock::SetTimeScale(3);
    ASSERT_FALSE(CorvaneManager::IsInitialized());

    CorvaneManager::Init();

    EXPECT_TRUE(CorvaneManager::IsInitialized());
    EXPECT_EQ(engine::Runtime::TargetFrameRate(), 60);
    EXPECT_TRUE(RecordManager::Initted());
    engine::SceneObject* timeManager = engine::Scenes::FindRoot("TimeManager");
    ASSERT_NE(timeManager, nullptr);
    EXPECT_TRUE(timeManager->OwnerScene().IsPersistent());
    EXPECT_EQ(TimeManager::TimeScale(), 1.0f);
    EXPECT_EQ(TweenManager::UpdateTweens().size(), 300u);
    EXPECT_EQ(TweenManager::FixedTweens().size(), 30u);
    EXPECT_EQ(TweenManager::LateTweens().size(), 0u);
    EXPECT_TRUE(TweenManager::SystemLogs());
    // The streamed part is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(errors_.empty()) << errors_.front();
}

TEST_F(BootstrapTest, WithEveryDebugSwitchOffNoManagerAddsAConsoleSection) {
    WriteBuildConfig(false, false, false);
    CorvaneManager::Init();
    EXPECT_TRUE(GMManager::OnDrawInstruct.All().empty());
    EXPECT_EQ(engine::Scenes::FindRoot("GMCanvas"), nullptr);
}

// The time manager starts before every other manager that has a section, so its section comes first.
TEST_F(BootstrapTest, TheConsoleSwitchAddsTheTimeSectionFirst) {
    WriteBuildConfig(true);
    CorvaneManager::Init();
    // ASSERT ends the test here when the list is empty, before element 0 is read.
    ASSERT_FALSE(GMManager::OnDrawInstruct.All().empty());
    EXPECT_EQ(GMManager::OnDrawInstruct.All()[0].name, TimeManager::ConsoleSectionName);
}

}  // namespace
}  // namespace corvane
