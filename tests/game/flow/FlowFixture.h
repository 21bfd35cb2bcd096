/*
 * Sets up the level flow for tests without scene art or shipped data. Small databases are built in
 * memory, while page, canvas and config assets are written to the fixture's folder, where the
 * framework loads them as usual. SetUp prepares record, analytics, clock and pages;
 * StartController then creates the controller, which starts the saved level and puts its board
 * hooks over the standalone ones. Managers keep their state in statics, so it is reset before and
 * after each test and by Restart within one.
 */
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "framework/record/RecordManager.h"
#include "framework/services/analytics/AnalyticsDummyHandler.h"
#include "framework/services/analytics/AnalyticsManager.h"
#include "framework/ui/UIBasePage.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UiPageComponentTypes.h"
#include "game/board/BoardHooks.h"
#include "game/board/BottlesManager.h"
#include "game/board/model/PuzzleDatabase.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/GameController.h"
#include "platform/core/ComponentTypes.h"
#include "platform/time/DeviceClock.h"
#include "platform/ui/UiComponentTypes.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace flowtest {

// A page that counts how often it was opened and closed.
class CountingPage : public corvane::UIBasePage {
public:
    void OnOpen() override { ++opens; }
    void OnClose() override { ++closes; }
    int opens = 0;
    int closes = 0;
};

// Level i of a series: two bottles of colour i, two units each, solved by one pour.
inline game::LevelData TwoHalfBottles(int color, game::RestrictType restriction = game::RestrictType::None) {
    game::LevelData level;
    level.FullBottleCount = 2;
    // No empty bottle is needed: two units poured onto two fill one bottle and leave the other
    // empty.
    level.EmptyBottleCount = 0;
    for (int i = 0; i < 2; ++i) {
        game::BottleData bottle;
        bottle.WaterLayers.emplace_back(2.0f, color);
        level.BottleData.push_back(bottle);
    }
    level.restrictType = restriction;
    return level;
}

// Each series gets its own restriction (none, steps or time), so a test can tell from the level
// data which series was started. Colours repeat after five levels: index 7 has colour 2.
inline std::shared_ptr<const game::PuzzleDatabase> Database(int normal, int challenge = 0,
                                                            int normalChallenge = 0) {
    auto database = std::make_shared<game::PuzzleDatabase>();
    for (int i = 0; i < normal; ++i) {
        database->LevelData.push_back(TwoHalfBottles(i % 5));
    }
    for (int i = 0; i < challenge; ++i) {
        database->ChallengeLevelData.push_back(TwoHalfBottles(i % 5, game::RestrictType::Steps));
    }
    for (int i = 0; i < normalChallenge; ++i) {
        database->NormalChallengeLevelData.push_back(TwoHalfBottles(i % 5, game::RestrictType::Time));
    }
    // Order matters, as a first start puts on the first skin. The second is there so that tests
    // can see it stay locked.
    for (const char* skin : {"glass", "frost"}) {
        database->Skins.emplace_back().Name = skin;
    }
    database->BackGrounds.emplace_back().Name = "sea";
    database->Caps.emplace_back().Name = "cork";
    return database;
}

// A fresh run with the framework's record, analytics bound to the logging handler, the pages of
// the level flow as counting pages, and the board on standalone hooks (no scene art).
class FlowTest : public corvanetest::FrameworkTest {
protected:
    static constexpr const char* kPages[] = {"Main", "Settle", "ChallengeLevelSettle",
                                             "NormalChallengeLevelSettle", "ChallengeLevelFailed"};

    // The base class goes first, as it prepares the folder and run used below. Types are
    // registered and assets written before a controller exists, because starting one opens pages
    // whose components are looked up by type name.
    void SetUp() override {
        FrameworkTest::SetUp();
        ResetGameState();
        engine::RegisterUiComponentTypes();
        corvane::RegisterUiPageComponentTypes();
        engine::ComponentTypes::Register<CountingPage>("CountingPage");
        WriteAsset("RootCanvas", {{"name", "RootCanvas"}, {"components", {{{"type", "Canvas"}}}}});
        // Each page needs two things: an entry in UIConfig that gives its path, and an asset at
        // that path with the counting component.
        nlohmann::ordered_json uiConfig = nlohmann::ordered_json::object();
        for (const char* page : kPages) {
            uiConfig[page] = std::string("Pages/") + page;
            WriteAsset(std::string("Pages/") + page,
                       {{"name", page}, {"components", {{{"type", "CountingPage"}}}}});
        }
        WriteAsset("UIConfig", uiConfig);
        // Only this member is set, so tests can tell a value read from the asset from one that
        // kept its default.
        WriteAsset("GameConfig", {{"bottlePosOneRow", 0.45}});
        // A fixed time makes the login stamp of a first start predictable: 1 May 2024, 10 o'clock.
        engine::DeviceClock::Set(engine::LocalDateTime::FromParts(2024, 5, 1, 10));
        corvane::RecordManager::Init();
        corvane::AnalyticsManager::InitWith(*corvane::AnalyticsDummyHandler::Instance());
    }

    // The bottles are forgotten while their objects still exist, and the remaining statics are
    // cleared once the base class has ended the run. The clock is released last, or later tests
    // would stay at the fixed time.
    void TearDown() override {
        game::BottlesManager::ResetClassState();
        FrameworkTest::TearDown();
        ResetGameState();
        engine::DeviceClock::Unset();
    }

    // A new run within the test: the board's bottles must be forgotten before their objects go.
    static void Restart() {
        // This also resets analytics, and the record is not set up again. A test that reads
        // reports or needs its own saved data has to call InitWith and RecordManager::Init after
        // Restart.
        ResetGameState();
        StartRun();
    }

    static void ResetGameState() {
        game::BottlesManager::ResetClassState();
        game::GameController::ResetClassState();
        game::ConfigManager::ClearCache();
        corvane::UIManager::ResetForTests();
        corvane::AnalyticsManager::ResetForTests();
    }

    // The level flow's object as the game scene makes it, installing its hooks over the test's.
    game::GameController& StartController(std::shared_ptr<const game::PuzzleDatabase> database) {
        engine::SceneObject& object = engine::SceneObject::Create("GameController");
        // Kept inactive while the component is added, so the controller does not start before its
        // database is set. Activating the object is what starts the level.
        object.SetActive(false);
        auto& controller = object.AddComponent<game::GameController>();
        controller.SetLevelDatabase(std::move(database));
        object.SetActive(true);
        // Plays out the slide that a level start leaves pending, so that tests find the board
        // ready for use.
        game::BottlesManager::PlayPendingSlide();
        return controller;
    }

    static corvane::RecordData& Record() { return corvane::RecordManager::Data(); }

    // Gives null for a page that was never created and for one that is not a CountingPage. Pages
    // are keyed by plain name here, while IsOpen has to ask by path.
    static CountingPage* Page(const std::string& name) {
        const auto& pages = corvane::UIManager::Pages();
        const auto found = pages.find(name);
        return found == pages.end() ? nullptr : dynamic_cast<CountingPage*>(found->second.Get());
    }
    static bool IsOpen(const std::string& name) { return corvane::UIManager::IsOpened("Pages/" + name); }

    // Reports of one kind as [levelId, scene] pairs.
    static std::vector<std::pair<std::string, std::string>> Reports(const std::string& kind) {
        // Reports keep the order in which they were made, so back() is the latest. A missing field
        // becomes an empty text.
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& report : corvane::AnalyticsManager::ReportsJson()) {
            if (report.value("report", "") == kind) {
                found.emplace_back(report.value("levelId", ""), report.value("scene", ""));
            }
        }
        return found;
    }

    // Must stay declared before boardInstalled: members are destroyed in reverse order, so the
    // hooks are uninstalled before the object behind them goes.
    game::StandaloneBoardHooks board;
    game::ScopedBoardHooks boardInstalled{board};
};

}  // namespace flowtest
