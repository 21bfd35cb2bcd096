/*
 * Gives the service tests a clean engine and a recording ads handler. SetUp drops the global state
 * an earlier test may have left, points the data folder at a directory named after the running
 * test, and then reloads preferences and settings from a fresh start; TearDown clears the global
 * state again. A test binds the fake through BindFakeAds, moves the engine on with Frames or
 * Seconds, and then reads the handler's notes or the lines of the analytics file. The engine and
 * the managers are reached through statics, so isolation rests on these resets.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/CorvaneManager.h"
#include "framework/core/Singleton.h"
#include "framework/debug/GMManager.h"
#include "framework/record/GameSettingsPrefs.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/ads/IAdsHandler.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/audio/Audio.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/bridge/HostMessages.h"
#include "platform/bridge/desktop/DesktopSdkHost.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/prefs/Preferences.h"
#include "platform/time/Clock.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

namespace servicestest {

inline constexpr double kFrame = 1.0 / 60;

// Stands for a handler: notes every call and keeps the last reward callback.
class FakeAdsHandler : public engine::Component, public corvane::IAdsHandler {
public:
    void Init() override { calls.push_back("Init"); }
    void ShowSplash() override { calls.push_back("ShowSplash"); }
    void ShowBanner(std::string_view sceneId, std::string_view adKey, corvane::BannerPos pos) override {
        // The arguments are joined by single spaces in declaration order, so a test can compare
        // the whole call as one string.
        calls.push_back("ShowBanner " + std::string(sceneId) + " " + std::string(adKey) + " " +
                        corvane::BannerPosName(pos));
    }
    void HideBanner() override { calls.push_back("HideBanner"); }
    bool IsInterVideoReady() override { return interReady; }
    void ShowInterVideo(std::string_view sceneId, std::string_view adKey) override {
        calls.push_back("ShowInterVideo " + std::string(sceneId) + " " + std::string(adKey));
    }
    bool IsRewardVideoReady() override {
        // Readiness questions are counted here and not added to calls, so a caller that polls does
        // not clutter the sequence a test compares.
        ++readinessQuestions;
        return rewardReady;
    }
    void ShowRewardVideo(std::string_view sceneId, std::string_view adKey,
                         AdVideoCallback callback) override {
        calls.push_back("ShowRewardVideo " + std::string(sceneId) + " " + std::string(adKey));
        // The callback is kept and not run, so the video stays open until the test itself invokes
        // lastCallback with the outcome it wants.
        lastCallback = std::move(callback);
    }

    std::vector<std::string> calls;
    // Both kinds of video are ready by default; a test about missing videos sets the flag to false
    // before the code under test asks.
    bool interReady = true;
    bool rewardReady = true;
    int readinessQuestions = 0;
    AdVideoCallback lastCallback;
};

// A fresh world, data folder, settings, services and SDK host per test, launched as `--services sdk`.
class ServicesTest : public ::testing::Test {
protected:
    // Clearing here as well as in TearDown covers state left by tests in the same process that do
    // not use this fixture.
    void SetUp() override {
        engine::Runtime::Shutdown();
        engine::UiSystem::Stop();
        engine::Prefabs::ClearCache();
        engine::HostMessages::Clear();
        corvane::ResetSingletonsForTests();
        corvane::AdsManager::ResetForTests();
        corvane::AnalyticsManager::ResetForTests();
        corvane::CorvaneManager::ResetForTests();
        corvane::GMManager::OnDrawInstruct.Clear();
        engine::AutomationHooks::Main().Clear();
        engine::LaunchOptions::SetCurrent(engine::LaunchOptions{});
        folder_ =
            std::filesystem::path(::testing::TempDir()) /
            ("services_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Results of an earlier run under the same test name would otherwise be read back as if
        // this test had written them.
        std::filesystem::remove_all(folder_);
        // The folder is switched before the preferences reload, and the settings caches are
        // dropped after it, so no value cached for the previous folder is carried over.
        engine::DataFolder::Set(folder_);
        engine::Preferences::Reload();
        corvane::GameSettingsPrefs::ClearCaches();
        engine::Audio::SetListenerVolume(1.0f);
        Host().Reset();
    }
    void TearDown() override {
        Host().Reset();
        engine::HostMessages::Clear();
        engine::Runtime::Shutdown();
        engine::UiSystem::Stop();
        corvane::ResetSingletonsForTests();
        corvane::AdsManager::ResetForTests();
        corvane::AnalyticsManager::ResetForTests();
    }

    static engine::DesktopSdkHost& Host() { return *engine::DesktopSdkHost::Shared(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Runtime::RunFrame(kFrame);
        }
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.08 s is 4.8 frames, 5.3 after the
    // addition, so 5 frames run. A bare cast would give 4.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    static FakeAdsHandler& BindFakeAds() {
        auto& handler = engine::SceneObject::Create("FakeAdsHandler").AddComponent<FakeAdsHandler>();
        corvane::AdsManager::InitWith(handler);
        // Binding may already have made the handler note calls; dropping them leaves just those
        // the test causes.
        handler.calls.clear();
        return handler;
    }

    // Reads one JSON document per line. A file that does not exist gives an empty vector, because
    // the first getline fails, while a malformed or blank line makes parse throw and so fails the
    // test.
    std::vector<nlohmann::json> AnalyticsLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(folder_ / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    std::filesystem::path folder_;
};

}  // namespace servicestest
