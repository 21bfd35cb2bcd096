/*
 * Checks that, off a phone, a call to WeakVibrate is counted as a request whether the
 * IsVibrateEnabled setting is on or off, while nothing really vibrates.
 */
#include "framework/notify/VibrateManager.h"

#include <gtest/gtest.h>

#include "framework/record/GameSettingsPrefs.h"
#include "platform/bridge/VibrationRequests.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace corvane {
namespace {

using VibrateManagerTest = corvanetest::FrameworkTest;

TEST_F(VibrateManagerTest, OffAPhoneEveryTickIsNotedButNothingVibrates) {
    // The counters are shared by the process, so they start from zero here.
    engine::VibrationRequests::Reset();
    ASSERT_FALSE(VibrateManager::IsOnMobile());
    EXPECT_TRUE(VibrateManager::IsVibrateEnabled());
    VibrateManager::WeakVibrate();
    GameSettingsPrefs::SetBool("IsVibrateEnabled", false);
    EXPECT_FALSE(VibrateManager::IsVibrateEnabled());
    VibrateManager::WeakVibrate();
    EXPECT_EQ(engine::VibrationRequests::Requested(), 2);
    EXPECT_EQ(engine::VibrationRequests::Vibrated(), 0);
    EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace corvane
