/*
 * Gives the host tests a shared, repeatable setting: an engine world without leftovers, an own
 * data folder and the desktop host with a view that writes down what it is told to show. Tests
 * call the host through `activity`, advance time with Frames or Seconds, and then read `shown`, a
 * CallbackCounter or the analytics lines. The host is one shared object, so set-up and tear-down
 * both reset it to keep tests apart.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/bridge/HostMessages.h"
#include "platform/bridge/JavaClass.h"
#include "platform/bridge/desktop/DesktopSdkHost.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace bridgetest {

inline constexpr double kFrame = 1.0 / 60;

// Notes what the host shows, in place of the overlays.
class RecordingView : public engine::SdkHostView {
public:
    // Keeps a reference, so the vector must outlive the view.
    explicit RecordingView(std::vector<std::string>& journal) : journal_(journal) {}
    void ShowRewardVideo(std::string_view sceneId) override {
        journal_.push_back("video " + std::string(sceneId));
    }
    // Progress is left out on purpose: tests compare the journal as a whole, and entries that
    // depend on timing would break that.
    void SetRewardVideoProgress(float, int) override {}
    void HideRewardVideo() override { journal_.push_back("video hidden"); }
    void ShowInterstitial(std::string_view sceneId) override {
        journal_.push_back("inter " + std::string(sceneId));
    }
    void HideInterstitial() override { journal_.push_back("inter hidden"); }
    void ShowBanner(std::string_view, BannerEdge edge) override {
        journal_.push_back(edge == BannerEdge::Top ? "banner Top" : "banner Bottom");
    }
    void HideBanner() override { journal_.push_back("banner hidden"); }

private:
    std::vector<std::string>& journal_;
};

// Counts the host's calls back by object name.
class CallbackCounter : public engine::Component, public engine::HostMessageReceiver {
public:
    // Keeps the method name alone; the message's argument is not recorded.
    void OnHostMessage(std::string_view method, std::string_view) override { received.emplace_back(method); }
    std::vector<std::string> received;
};

// A fresh world, data folder and host per test. The shipped configuration loads ads in 1 s and
// plays reward videos for 5 s and interstitials for 3 s.
class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Shutdown();
        engine::HostMessages::Clear();
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  ("bridge_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // The folder name depends on the test alone, so files from an earlier run would still be
        // there and add to the analytics lines.
        std::filesystem::remove_all(folder_);
        engine::DataFolder::Set(folder_);
        Host().Reset();
        Host().SetView(std::make_unique<RecordingView>(shown));
        activity = engine::JavaClass::ForName(engine::DesktopSdkHost::kClassName);
        // Comes last because it calls through `activity` and starts the load times the tests count
        // from.
        Configure();
    }
    void TearDown() override {
        Host().Reset();
        engine::HostMessages::Clear();
        engine::Runtime::Shutdown();
    }

    // Ads ready, videos played for the player, and loading started as the ads handler does.
    void Configure() {
        Host().SetAdsReady(true);
        Host().SetRewardVideoOutcome(engine::RewardVideoOutcome::Play);
        activity.CallStatic("LoadRewardVideo");
        activity.CallStatic("LoadFullScreenVideo");
    }

    static engine::DesktopSdkHost& Host() { return *engine::DesktopSdkHost::Shared(); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Runtime::RunFrame(kFrame);
        }
    }
    // Rounds to the nearest whole frame, so a product such as 0.9 * 60 that lands a hair under 54
    // does not lose one.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

    // The name is the address of the callbacks, so the default must match the object the host
    // sends ad results to. Each call creates a new object.
    CallbackCounter& HandlerObject(const std::string& name = "AdsTobrinAndroidHandler") {
        return engine::SceneObject::Create(name).AddComponent<CallbackCounter>();
    }

    std::vector<nlohmann::json> AnalyticsLines() const {
        std::vector<nlohmann::json> lines;
        // Reads the current journal only, not the rotated one. A missing file gives no lines; a
        // blank or broken line makes the parse throw and fails the test.
        std::ifstream in(folder_ / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            lines.push_back(nlohmann::json::parse(line));
        }
        return lines;
    }

    std::filesystem::path folder_;
    std::vector<std::string> shown;
    engine::JavaClass activity;
};

}  // namespace bridgetest
