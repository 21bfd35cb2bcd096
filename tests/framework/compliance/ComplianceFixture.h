/*
 * Gives the compliance tests a clean world and the helpers to drive it. SetUp clears static state
 * that outlives a test, points preferences at a folder of the test's own, fixes the remote switch
 * and the device clock, and then starts the time and app managers. Tests then type into the
 * dialog, run frames and look at the pane shown or the preferences file. TearDown clears the same
 * shared state and gives back the launch options, SDK host and clock.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/compliance/RealNameAuthCanvas.h"
#include "framework/compliance/RealNameAuthManager.h"
#include "framework/core/CorvaneManager.h"
#include "framework/core/Singleton.h"
#include "framework/record/GameSettingsPrefs.h"
#include "framework/services/app/AppManager.h"
#include "framework/time/TimeManager.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/bridge/HostMessages.h"
#include "platform/bridge/desktop/DesktopSdkHost.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/Preferences.h"
#include "platform/time/Clock.h"
#include "platform/time/DeviceClock.h"
#include "platform/ui/UiSystem.h"

namespace compliancetest {

inline constexpr double kFrame = 1.0 / 60;
// A minor born 2010-06-15, check character X; an adult born 1949-12-31, check character X.
inline constexpr const char* kMinorId = "11010520100615008X";
inline constexpr const char* kAdultId = "11010519491231002X";

// A fresh world, data folder and settings per test; the desktop SDK host's real-name switch on
// unless a test turns it off, the device clock at Friday 2021-10-15 20:30.
class ComplianceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Cleared at the start too, so a test does not depend on what ran before it in the same
        // process.
        engine::Runtime::Shutdown();
        engine::UiSystem::Stop();
        engine::Prefabs::ClearCache();
        engine::HostMessages::Clear();
        corvane::ResetSingletonsForTests();
        corvane::RealNameAuthManager::ResetForTests();
        corvane::AppManager::ResetForTests();
        corvane::CorvaneManager::ResetForTests();
        engine::AutomationHooks::Main().Clear();
        // The test's name keeps the folders apart, and removing an old one discards the settings
        // of an earlier run.
        folder_ =
            std::filesystem::path(::testing::TempDir()) /
            ("compliance_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        engine::DataFolder::Set(folder_);
        // Reload must follow the new folder, and the cached settings go after it. Otherwise values
        // from the previous test's file could still be read.
        engine::Preferences::Reload();
        corvane::GameSettingsPrefs::ClearCaches();
        SetSwitch(true);
        // The switch and the clock are set before the managers start, so anything those read at
        // start sees the test's values.
        engine::DeviceClock::Set(engine::LocalDateTime::FromParts(2021, 10, 15, 20, 30));
        corvane::TimeManager::Init();
        corvane::AppManager::Init();
    }
    void TearDown() override {
        engine::Runtime::Shutdown();
        engine::UiSystem::Stop();
        corvane::ResetSingletonsForTests();
        corvane::RealNameAuthManager::ResetForTests();
        engine::LaunchOptions::SetCurrent({});
        engine::DesktopSdkHost::Shared()->Reset();
        engine::DeviceClock::Unset();
    }

    static void SetSwitch(bool on) {
        engine::LaunchOptions options;
        options.remoteValues = {{"real_name_certification_switch", on ? "true" : "false"}};
        engine::LaunchOptions::SetCurrent(options);
        // The host is reset after the options change so that it works from the new switch value.
        engine::DesktopSdkHost::Shared()->Reset();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Runtime::RunFrame(kFrame);
        }
    }
    // Adding a half rounds to the nearest frame: 6.4 seconds are 384 frames even if the product
    // lands just below 384.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    // Needs the dialog to exist, so tests call this after showing it. DialogShown and Pane also
    // work without one.
    static corvane::RealNameAuthCanvas& Canvas() { return *corvane::RealNameAuthManager::Canvas(); }
    static bool DialogShown() {
        auto* canvas = corvane::RealNameAuthManager::Canvas();
        return canvas && canvas->Object().ActiveInHierarchy();
    }
    static std::optional<corvane::RealNameAuthPaneId> Pane() {
        return DialogShown() ? Canvas().CurrentPane() : std::nullopt;
    }
    static void Type(const std::string& name, const std::string& idCard) {
        Canvas().NameField()->SetText(name);
        Canvas().IDField()->SetText(idCard);
    }
    // A player verified earlier (a restart: the dialog of this run not made yet).
    static void StoreVerified(int age, bool adult) {
        // Writes the stored settings directly, without a request or a dialog.
        corvane::GameSettingsPrefs::SetBool("IsRealNameAuthed", true);
        corvane::GameSettingsPrefs::SetInt("RealNameAuthAge", age);
        corvane::GameSettingsPrefs::SetBool("RealNameAuthIsAdult", adult);
    }
    // Reads the file on disk and not the values in memory, so a test sees what was really saved.
    std::string PreferencesFileText() const {
        std::ifstream in(engine::Preferences::FilePath(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path folder_;
};

}  // namespace compliancetest
