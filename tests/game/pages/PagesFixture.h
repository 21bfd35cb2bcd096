/*
 * Gives page tests a scratch world: SetUp points assets and data at a per-test folder, wipes
 * global state, registers component types and installs a fake ad handler; TearDown wipes again and
 * restores the asset roots. Managers and engine keep class-level state, so ResetWorld runs at both
 * ends to stop one test's state from reaching the next. In between, a test writes templates, puts
 * a level on the board, opens pages through UIManager and steps time with Frames.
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
#include "framework/record/GameSettingsPrefs.h"
#include "framework/record/RecordManager.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/services/ads/IAdsHandler.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/ui/UIBasePage.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UiPageComponentTypes.h"
#include "game/board/BoardHooks.h"
#include "game/board/BottlesManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/GameController.h"
#include "game/pages/MainPage.h"
#include "game/pages/PageComponentTypes.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/base/AssetRoots.h"
#include "platform/base/ConfigAssets.h"
#include "platform/base/DataFolder.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/loc/Loc.h"
#include "platform/prefs/Preferences.h"
#include "platform/render/RenderModule.h"
#include "platform/time/Clock.h"
#include "platform/ui/UiComponentTypes.h"
#include "platform/ui/UiSystem.h"

namespace pagestest {

// Seconds per simulated frame, so Frames(30) advances the runtime by about half a second.
inline constexpr double kFrame = 1.0 / 60;

// Ads that are always ready; a reward video pays when the test says it was watched.
class ReadyAds : public engine::Component, public corvane::IAdsHandler {
public:
    void Init() override {}
    void ShowSplash() override {}
    void ShowBanner(std::string_view, std::string_view, corvane::BannerPos) override {}
    void HideBanner() override {}
    bool IsInterVideoReady() override { return true; }
    void ShowInterVideo(std::string_view, std::string_view) override {}
    bool IsRewardVideoReady() override { return true; }
    void ShowRewardVideo(std::string_view, std::string_view, AdVideoCallback callback) override {
        // Kept instead of run, so a test chooses when, or whether, the video counts as watched. A
        // second request replaces the first callback, and calling it does not clear it.
        pending = std::move(callback);
    }
    AdVideoCallback pending;
};

// A page of the test's own that counts how often it was opened.
class CountingPage : public corvane::UIBasePage {
public:
    void OnOpen() override { ++opened; }
    int opened = 0;
};

// A fresh world per test with the game's real page templates and configuration, the board on
// standalone hooks, ready ads and a new player record. Templates a test adds go to an asset root
// of its own that is searched first.
class PagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite and test name make the folder, for example
        // pages_SettlePageTest_PaysOneRewardPerOpening, so two tests do not share files. It is
        // emptied here and not in TearDown, so the files of the last run stay on disk.
        folder_ = std::filesystem::path(::testing::TempDir()) /
                  (std::string("pages_") + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "assets");
        savedRoots_ = engine::AssetRoots::Get();
        std::vector<std::filesystem::path> roots{folder_ / "assets"};
        // The earlier roots follow the test's own, so a template from WriteAsset wins over one of
        // the same path while other paths still resolve.
        roots.insert(roots.end(), savedRoots_.begin(), savedRoots_.end());
        engine::AssetRoots::Set(roots);
        engine::DataFolder::Set(folder_ / "data");
        // The data folder is switched before this, so the preferences reload and the record set-up
        // below do not run against an earlier test's folder.
        ResetWorld();
        engine::Preferences::Reload();
        corvane::GameSettingsPrefs::ClearCaches();
        corvane::RecordManager::Init();

        engine::RegisterUiComponentTypes();
        engine::RenderModule::RegisterComponentTypes();
        corvane::RegisterUiPageComponentTypes();
        game::RegisterPageComponentTypes();
        // Lets a template name CountingPage as a component type, as WriteCountingPage does; its
        // values go through the base page's reader.
        engine::ComponentTypes::Register<CountingPage>(
            "CountingPage", [](CountingPage& page, const auto& values, const auto& context) {
                corvane::UIBasePage::ReadPageValues(page, values, context);
            });
        ads_ = &engine::SceneObject::Create("Ads").AddComponent<ReadyAds>();
        corvane::AdsManager::InitWith(*ads_);
        hooks_.database = nullptr;
    }

    void TearDown() override {
        // Runs while hooks_ is still installed, since members are destroyed after TearDown
        // returns.
        ResetWorld();
        engine::AssetRoots::Set(savedRoots_);
    }

    static void ResetWorld() {
        // Board state first: it points at bottles that the shutdown destroys.
        game::BottlesManager::ResetClassState();
        engine::Runtime::Shutdown();
        engine::UiSystem::Stop();
        engine::Prefabs::ClearCache();
        engine::ConfigAssets::ClearCache();
        game::ConfigManager::ClearCache();
        corvane::ResetSingletonsForTests();
        corvane::AdsManager::ResetForTests();
        corvane::AnalyticsManager::ResetForTests();
        corvane::CorvaneManager::ResetForTests();
        corvane::UIManager::ResetForTests();
        engine::AutomationHooks::Main().Clear();
        game::GameController::ResetClassState();
        game::MainPage::ResetClassState();
        engine::Clock::SetTimeScale(1.0f);
    }

    // A resource path such as ui/Gift becomes assets/ui/Gift.json under the test folder, replacing
    // an earlier file. The temporary stream closes at the end of its statement, so the file is
    // written out before the method returns.
    void WriteAsset(std::string_view resourcePath, const nlohmann::ordered_json& json) const {
        const auto path = folder_ / "assets" / (std::string(resourcePath) + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << json.dump(2);
    }

    // A pop-up counting its openings, with a close button when asked.
    void WriteCountingPage(std::string_view resourcePath, bool withCloseButton) const {
        // The children value is an explicit empty array because a bare {} would become null in
        // nlohmann JSON, leaving no list when the button is not added.
        nlohmann::ordered_json page = {{"name", std::string(corvane::UIManager::PageName(resourcePath))},
                                       {"components",
                                        {{{"type", "RectPlacement"}, {"values", {{"anchors", "stretch"}}}},
                                         {{"type", "Canvas"}},
                                         {{"type", "CountingPage"}, {"values", {{"IsPopUp", true}}}}}},
                                       {"children", nlohmann::ordered_json::array()}};
        if (withCloseButton) {
            page["children"].push_back({{"name", "btnClose"},
                                        {"components",
                                         {{{"type", "RectPlacement"}, {"values", {{"size", {60, 60}}}}},
                                          {{"type", "Image"}},
                                          {{"type", "Button"}}}}});
        }
        WriteAsset(resourcePath, page);
    }

    // Puts a level on the board as the level flow would, without the level flow.
    void StartLevel(const game::LevelData& level, int levelIndex) {
        // The index is set and the level handed to both controller and hooks before InitBottles,
        // so the board cannot be built from the previous level.
        game::GameController::SetCurLevelIndex(levelIndex);
        game::GameController::SetLevelData(level);
        hooks_.levelData = level;
        game::BottlesManager::InitBottles();
        game::BottlesManager::PlayPendingSlide();
    }

    game::MainPage& OpenMain() {
        auto* page = corvane::UIManager::Open<game::MainPage>(UiConfig().Main);
        EXPECT_NE(page, nullptr);
        return *page;
    }

    static const corvane::UIConfig& UiConfig() { return *game::ConfigManager::UIConfig(); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Runtime::RunFrame(kFrame);
        }
    }

    // Three bottles: two half full of one colour each, one empty.
    static game::LevelData SmallLevel(game::RestrictType restriction, int steps, int seconds) {
        // Each filled bottle holds 2.0 of colour 1 and 2.0 of colour 2 in opposite layer order, so
        // each colour totals 4.0 and starts unsorted. Steps and time are both written whatever the
        // restriction.
        return nlohmann::ordered_json{
            {"FullBottleCount", 2},
            {"EmptyBottleCount", 1},
            {"BottleData",
             {{{"WaterLayers", {{{"Amount", 2.0}, {"ColorIndex", 1}}, {{"Amount", 2.0}, {"ColorIndex", 2}}}}},
              {{"WaterLayers",
                {{{"Amount", 2.0}, {"ColorIndex", 2}}, {{"Amount", 2.0}, {"ColorIndex", 1}}}}}}},
            {"restrictType", static_cast<int>(restriction)},
            {"steps", steps},
            {"time", seconds}}
            .get<game::LevelData>();
    }

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> savedRoots_;
    game::StandaloneBoardHooks hooks_;
    // Declared after hooks_ so that it is built later and destroyed first: the hooks outlive their
    // installation.
    game::ScopedBoardHooks installed_{hooks_};
    // The scene object holds the component, so this pointer is good only until the world is reset.
    ReadyAds* ads_ = nullptr;
};

}  // namespace pagestest
