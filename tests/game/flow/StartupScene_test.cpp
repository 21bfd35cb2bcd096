/*
 * Runs the splash scene frame by frame until the game scene takes its place, and checks what has
 * been set up by then and how long the change took. SetUp registers both scenes by name, so a test
 * only has to load "Startup" and run frames. The change of scene is recognised by a root object
 * called "GameMarker". Load status, launch options and the notice callback are static and outlive
 * a test, which is why they are reset around the tests and once more inside the test that starts
 * twice.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/audio/AudioManager.h"
#include "framework/services/ads/AdsDummyHandler.h"
#include "framework/services/ads/AdsManager.h"
#include "framework/time/ScenesManager.h"
#include "game/flow/GameInitializer.h"
#include "platform/app/LaunchOptions.h"
#include "platform/base/DataFolder.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/loc/Loc.h"
#include "platform/ui/Button.h"
#include "tests/game/flow/FlowFixture.h"

namespace {

using game::GameInitializer;

// Counts the splash ad requests in place of the base handler's own ShowSplash, which is not called
// from here.
class SplashCountingAds : public corvane::AdsDummyHandler {
public:
    void ShowSplash() override { ++splashAds; }
    int splashAds = 0;
};

// The real splash template and configuration, with a "Game" scene that only marks that it came.
class StartupSceneTest : public flowtest::FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        // The base SetUp has to come first, because these roots replace the ones in use until
        // then. The text table was read from the old roots, so it is loaded again right after.
        engine::AssetRoots::Set({AssetRoot(),
                                 std::filesystem::path(WATERSORT_BINARY_DIR) / "assets/Resources",
                                 std::filesystem::path(WATERSORT_SOURCE_DIR) / "assets/Resources"});
        engine::Loc::Reload();  // the table of these roots
        corvane::ScenesManager::ResetLoadForTests();
        GameInitializer::RegisterComponentType();
        engine::Runtime::RegisterScene("Game",
                                       [](engine::Scene&) { engine::SceneObject::Create("GameMarker"); });
        engine::Runtime::RegisterScene("Startup",
                                       [](engine::Scene&) { engine::Prefabs::Instantiate("SplashScreen"); });
    }
    // The notice callback may capture locals of the test that set it, so it must be dropped before
    // another test can call it.
    void TearDown() override {
        GameInitializer::SetAgeRatingNotice({});
        corvane::ScenesManager::ResetLoadForTests();
        FlowTest::TearDown();
    }

    static bool InGame() { return engine::Scenes::FindRoot("GameMarker") != nullptr; }
    static GameInitializer* Initializer() { return engine::Scenes::FindComponent<GameInitializer>(); }

    // Frames until the game scene takes over; their count.
    static int FramesUntilGame(int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            engine::Runtime::RunFrame(corvanetest::kFrame);
            if (InGame()) {
                return frame;
            }
        }
        return -1;
    }
};

TEST_F(StartupSceneTest, TheSplashStartsTheFrameworkMusicAndLanguageAndIsDressed) {
    engine::LaunchOptions options;
    options.language = "English";
    engine::LaunchOptions::SetCurrent(options);
    engine::Runtime::LoadScene("Startup");
    // The options are needed only while the scene is loaded. The language check below comes after
    // this and still sees English, so it had been taken over during the load.
    engine::LaunchOptions::SetCurrent({});

    EXPECT_TRUE(corvane::CorvaneManager::IsInitialized());
    EXPECT_EQ(engine::Loc::CurrentLanguage(), "English");
    ASSERT_EQ(corvane::AudioManager::ActiveMusic().size(), 1u);
    EXPECT_EQ(corvane::AudioManager::ActiveMusic().front()->Source().Clip(),
              corvane::AudioManager::CurMusicClip());
    engine::SceneObject* splash = engine::Scenes::FindRoot("SplashScreen");
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->Find("splashBg")->GetComponent<engine::Image>()->SpritePath(), "Sprites/brand/splash");
    // The logo at its own size.
    EXPECT_EQ(splash->Find("logo")->GetComponent<engine::RectPlacement>()->Size(), glm::vec2(320, 320));
    EXPECT_NE(corvane::UIManager::RootCanvas(), nullptr);
    engine::Loc::Reload();
}

// Whatever the load takes, the splash is up for two seconds at least and not a frame longer
// than the load needs.
TEST_F(StartupSceneTest, AnEarlyLoadStillKeepsTheSplashForTwoSeconds) {
    engine::Runtime::LoadScene("Startup");
    Frames(30);  // half a second: loaded and waiting
    EXPECT_EQ(corvane::ScenesManager::SceneLoadStatus(), corvane::SceneLoadStatus::WaitForActivation);
    EXPECT_FALSE(InGame());
    const int frames = FramesUntilGame(200);
    // Two seconds are 120 frames, of which 30 have already run, so 90 to 93 more are accepted. A
    // -1 from the helper would give 29 and fail here.
    EXPECT_GE(30 + frames, 120);
    EXPECT_LE(30 + frames, 123);
}

TEST_F(StartupSceneTest, ASlowLoadIsActivatedAsSoonAsItWaits) {
    engine::Runtime::LoadScene("Startup");
    // Until five seconds in, the load has not reached its held point.
    for (int frame = 0; frame < 300; ++frame) {
        // The status is put back before each frame, so whatever the loader reported in the frame
        // before, this one starts with a load still under way. That goes on for 300 frames, well
        // past the two seconds of the splash.
        corvane::ScenesManager::SetSceneLoadStatus(corvane::SceneLoadStatus::Loading);
        engine::Runtime::RunFrame(corvanetest::kFrame);
        ASSERT_FALSE(InGame()) << frame;
    }
    EXPECT_LE(FramesUntilGame(5), 3);
}

TEST_F(StartupSceneTest, OnlyAPlayerPastTheFirstLevelGetsTheSplashAd) {
    for (int savedLevel : {0, 3}) {
        SCOPED_TRACE(savedLevel);
        Restart();
        // SetUp runs once for both passes of the loop, so the finished load of the first pass has
        // to be cleared by hand.
        corvane::ScenesManager::ResetLoadForTests();
        engine::DataFolder::Set(folder_ / std::to_string(savedLevel));
        corvane::RecordManager::Init();
        corvane::RecordManager::Data().SetCurLevelIndex(savedLevel);
        // Saved to the pass's own folder before the scene loads, so a start that reads the record
        // from disk finds this level.
        corvane::RecordManager::Save();
        engine::Runtime::LoadScene("Startup");
        engine::SceneObject& adsObject = engine::SceneObject::Create("Ads");
        // The counter is read after the game scene has replaced this one, so its object must
        // survive the change.
        engine::KeepAcrossSceneLoads(adsObject);
        auto& ads = adsObject.AddComponent<SplashCountingAds>();
        corvane::AdsManager::InitWith(ads);
        ASSERT_GT(FramesUntilGame(200), 0);
        Frames(5);
        EXPECT_EQ(ads.splashAds, savedLevel > 0 ? 1 : 0);
    }
}

TEST_F(StartupSceneTest, TheAgeRatingButtonOpensTheNotice) {
    int shown = 0;
    GameInitializer::SetAgeRatingNotice([&] { ++shown; });
    engine::Runtime::LoadScene("Startup");
    engine::SceneObject* button = engine::Scenes::FindRoot("SplashScreen")->Find("btnCADPA");
    ASSERT_NE(button, nullptr);
    button->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(shown, 1);
}

}  // namespace
