/*
 * Drives the settle page through its public calls and checks the effects on the coin count, the
 * open state, the app handler and the JSON dump. The tests swap in fake ad and app handlers to
 * control what the page is told. They also keep using one page reference across closing and
 * reopening, so they rely on UIManager reusing the page object.
 */
#include <gtest/gtest.h>

#include "PagesFixture.h"
#include "framework/services/app/AppManager.h"
#include "game/pages/SettlePage.h"

namespace pagestest {
namespace {

using game::SettlePage;

class SettlePageTest : public PagesTest {
protected:
    // The index is set before opening so that the page already sees it while it opens. It counts
    // from zero: index 5 is level six.
    SettlePage& OpenSettle(int levelIndex) {
        game::GameController::SetCurLevelIndex(levelIndex);
        auto* page = corvane::UIManager::Open<SettlePage>(UiConfig().Settle);
        EXPECT_NE(page, nullptr);
        return *page;
    }
};

// A video that finishes after the player took the plain reward must not pay a second time.
TEST_F(SettlePageTest, PaysOneRewardPerOpening) {
    corvane::RecordData& record = corvane::RecordManager::Data();
    record.SetCoinCount(100);
    SettlePage& page = OpenSettle(3);

    page.GetReward();
    // Stops the test here if no callback was stored, since it is called further down.
    ASSERT_TRUE(ads_->pending);
    page.NextLevel();
    EXPECT_EQ(record.CoinCount(), 600);
    EXPECT_FALSE(corvane::UIManager::IsOpened(UiConfig().Settle));
    // NextLevel has already paid 500 on top of 100 and closed the page; neither the late callback
    // nor a second NextLevel may move the total from 600.
    ads_->pending();
    page.NextLevel();
    EXPECT_EQ(record.CoinCount(), 600);

    // The next opening pays again, here through the video alone.
    OpenSettle(4);
    page.GetReward();
    ads_->pending();
    // The finished video pays the same 500, taking 600 to 1100, and closes the page without
    // NextLevel.
    EXPECT_EQ(record.CoinCount(), 1100);
    EXPECT_FALSE(corvane::UIManager::IsOpened(UiConfig().Settle));
}

TEST_F(SettlePageTest, WithoutAVideoTheRewardButtonIsGreyedUntilTheNextOpening) {
    SettlePage& page = OpenSettle(3);
    EXPECT_EQ(page.DumpJson()["buttons"]["redEnvelope"]["interactable"], true);
    corvane::AdsManager::SetHideAllAds(false);
    struct NoAds : ReadyAds {
        bool IsRewardVideoReady() override { return false; }
    };
    auto& none = engine::SceneObject::Create("NoAds").AddComponent<NoAds>();
    corvane::AdsManager::InitWith(none);
    // The page has to be reopened for the new ad handler to show in the button's state.
    page.Close();
    OpenSettle(3);
    EXPECT_EQ(page.DumpJson()["buttons"]["redEnvelope"]["shown"], true);
    EXPECT_EQ(page.DumpJson()["buttons"]["redEnvelope"]["interactable"], false);
    page.Close();
    // Closing alone restores the button, even though the handler without videos is still
    // installed.
    EXPECT_EQ(page.DumpJson()["buttons"]["redEnvelope"]["interactable"], true);
}

TEST_F(SettlePageTest, StoreReviewIsAskedOfTheAppServicesAtLevelSix) {
    struct CountingApp : engine::Component, corvane::IAppHandler {
        void Init() override {}
        void RequestStoreReview() override { ++requests; }
        void ShowUserProtocol() override {}
        void ShowPrivacyPolicy() override {}
        bool GetBool(std::string_view) override { return false; }
        int requests = 0;
    };
    auto& app = engine::SceneObject::Create("App").AddComponent<CountingApp>();
    corvane::AppManager::InitWith(app);
    SettlePage& page = OpenSettle(4);
    page.Close();
    OpenSettle(5);
    // One request across both openings: index 4 asks for nothing, index 5 asks once.
    EXPECT_EQ(app.requests, 1);
    page.Close();
    // Once the player went to the store, the page no longer reaches the handler.
    corvane::AppManager::SetIsStoreReviewed(true);
    OpenSettle(5);
    EXPECT_EQ(app.requests, 1);
    // ResetWorld does not reset AppManager, so the test does it here to keep its handler from
    // reaching later tests.
    corvane::AppManager::ResetForTests();
}

// Testers' scripts read the dump by these names.
TEST_F(SettlePageTest, TheDumpKeepsItsSectionsAndEntries) {
    corvane::RecordManager::Data().SetCoinCount(700);
    const nlohmann::ordered_json dump = OpenSettle(3).DumpJson();
    // Comparing the text rather than the values makes key order and number format count too: 1 and
    // 1.0 would differ.
    EXPECT_EQ(dump.dump(),
              nlohmann::ordered_json({{"buttons",
                                       {{"next", {{"shown", true}, {"interactable", true}}},
                                        {"middleNext", {{"shown", false}, {"interactable", true}}},
                                        {"redEnvelope", {{"shown", true}, {"interactable", true}}},
                                        {"shop", {{"shown", true}, {"interactable", true}}}}},
                                      {"texts",
                                       {{"coinAmount", "+500"},
                                        {"coin", "700"},
                                        {"suggest", engine::Loc::Get("idt_CoinSuggest1") + "300" +
                                                        engine::Loc::Get("idt_CoinSuggest2")}}},
                                      {"redPoint", false},
                                      {"openings", 1},
                                      {"storeReviews", 0}})
                  .dump());
}

}  // namespace
}  // namespace pagestest
