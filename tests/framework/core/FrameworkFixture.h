/*
 * Gives framework tests an isolated engine run: SetUp points assets and data at a folder named
 * after the test, and TearDown ends the run and restores the asset roots. StartRun and EndRun
 * clear state that outlives a fixture object, such as singletons and caches. A test writes its
 * config assets first and then starts the managers it needs.
 */
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/CorvaneManager.h"
#include "framework/core/Singleton.h"
#include "framework/debug/GMManager.h"
#include "framework/record/GameSettingsPrefs.h"
#include "platform/base/AssetRoots.h"
#include "platform/base/ConfigAssets.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/Preferences.h"

namespace corvanetest {

// Seconds per frame. The 1.0 matters: 1 / 60 in integers would be 0.
inline constexpr double kFrame = 1.0 / 60;

// Every test starts a fresh run: an empty world, no singletons, nothing cached, its own asset
// root and data folder, and the log captured.
class FrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string testName = std::string(info->test_suite_name()) + "_" + info->name();
        folder_ = std::filesystem::path(::testing::TempDir()) / ("corvane_" + testName);
        // TearDown leaves the folder on disk, so files from an earlier run of the same test are
        // removed here.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(AssetRoot());
        savedRoots_ = engine::AssetRoots::Get();
        engine::AssetRoots::Set({AssetRoot()});
        engine::DataFolder::Set(folder_ / "data");
        // Comes last so that whatever it reloads is looked up under this test's folders.
        StartRun();
    }

    void TearDown() override {
        EndRun();
        engine::AssetRoots::Set(savedRoots_);
        engine::ConfigAssets::ClearCache();
        engine::Prefabs::ClearCache();
    }

    static void StartRun() {
        // Ends the old run before the caches are dropped. The test's folder is left alone, so a
        // second call within a test acts as a relaunch over the same files.
        EndRun();
        engine::ConfigAssets::ClearCache();
        engine::Prefabs::ClearCache();
        engine::Preferences::Reload();
        corvane::GameSettingsPrefs::ClearCaches();
    }

    static void EndRun() {
        engine::Runtime::Shutdown();
        corvane::ResetSingletonsForTests();
        corvane::CorvaneManager::ResetForTests();
        // This list is static; without the clear, one test's console sections would still be there
        // in the next, which may expect none.
        corvane::GMManager::OnDrawInstruct.Clear();
    }

    std::filesystem::path AssetRoot() const { return folder_ / "assets"; }

    // The path is relative and has no extension: "TobrinAndroid/AppConfig" is written to
    // TobrinAndroid/AppConfig.json under the asset root. The stream is a temporary, so the file is
    // closed by the end of its statement and can be read as soon as this returns.
    void WriteAsset(std::string_view resourcePath, const nlohmann::ordered_json& json) const {
        const auto path = AssetRoot() / (std::string(resourcePath) + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json.dump(2);
    }

    void WriteBuildConfig(bool gmEnabled, bool adDebug = false, bool analyticsDebug = false) const {
        WriteAsset("TobrinAndroid/BuildConfig",
                   {{"IsGMEnabled", gmEnabled}, {"AdDebug", adDebug}, {"AnalyticsDebug", analyticsDebug}});
    }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Runtime::RunFrame(kFrame);
        }
    }

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> savedRoots_;
    std::vector<std::string> errors_;
    // Declared after errors_ because it writes to it: members are destroyed in reverse order, so
    // the subscription ends before the list does.
    engine::ScopedLogSubscription log_{[this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) {
            errors_.emplace_back(message);
        }
    }};
};

}  // namespace corvanetest
