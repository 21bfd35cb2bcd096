/*
 * Drives a rewarded-ad button with a fake ads handler and simulated time. The button polls for a
 * video, and its icons and clickability follow the answer. Tests set rewardReady, advance the
 * seconds, then compare the fake's question count and the analytics reports with earlier readings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "framework/services/ads/AdButton.h"
#include "framework/services/analytics/AnalyticsDummyHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

using servicestest::ServicesTest;

class RewardButton : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ads = &BindFakeAds();
        ads->rewardReady = false;
        corvane::AnalyticsManager::InitWith(*corvane::AnalyticsDummyHandler::Instance());
    }
    // Enabling the object already makes the first readiness check, so a test that wants a video at
    // once must set rewardReady before calling this.
    corvane::AdButton& MakeButton() {
        engine::SceneObject& object = engine::SceneObject::Create("btnUndoAd");
        object.AddComponent<engine::Button>();
        auto& icon = engine::SceneObject::Create("adIcon", &object).AddComponent<engine::Image>();
        auto& loading = engine::SceneObject::Create("loading", &object).AddComponent<engine::Image>();
        auto& button = object.AddComponent<corvane::AdButton>();
        button.SetIcons(&icon, &loading);
        button.SetAdSceneId("RVExtraStep");
        button.OnClickActions().Add([this] { ++clicks; });
        // Enable again so that the first check sees the icons.
        object.SetActive(false);
        object.SetActive(true);
        return button;
    }
    static bool Shown(const char* path) {
        return engine::Scenes::FindRoot("btnUndoAd")->Find(path)->ActiveSelf();
    }
    int Shows() const {
        int shows = 0;
        for (const auto& report : corvane::AnalyticsManager::ReportsJson()) {
            // The comparison yields a bool, which adds 1 for a matching report and 0 otherwise.
            shows += report["report"] == "OnRVButtonShow";
        }
        return shows;
    }

    servicestest::FakeAdsHandler* ads = nullptr;
    int clicks = 0;
};

TEST_F(RewardButton, AsksEveryThreeSecondsUntilAVideoIsReadyThenStops) {
    auto& button = MakeButton();
    const int afterEnable = ads->readinessQuestions;
    EXPECT_FALSE(button.IsVideoReady());
    EXPECT_TRUE(Shown("loading"));
    EXPECT_FALSE(Shown("adIcon"));
    EXPECT_FALSE(button.GetComponent<engine::Button>()->Interactable());

    // 2.9 s stays short of the three-second poll; the next 0.2 s reaches 3.1 s and passes exactly
    // one.
    Seconds(2.9);
    EXPECT_EQ(ads->readinessQuestions, afterEnable);
    Seconds(0.2);
    EXPECT_EQ(ads->readinessQuestions, afterEnable + 1);

    ads->rewardReady = true;
    // From 3.1 s to 6.1 s, which takes in the second poll at 6 s.
    Seconds(3);
    EXPECT_TRUE(button.IsVideoReady());
    EXPECT_TRUE(Shown("adIcon"));
    EXPECT_TRUE(button.GetComponent<engine::Button>()->Interactable());
    EXPECT_EQ(Shows(), 1);
    const int whenReady = ads->readinessQuestions;
    // Long enough for three more polls, so an unchanged count means polling has stopped.
    Seconds(10);
    EXPECT_EQ(ads->readinessQuestions, whenReady);
}

TEST_F(RewardButton, ClickRunsThePageActionReportsItAndPollsAgainThreeSecondsLater) {
    ads->rewardReady = true;
    auto& button = MakeButton();
    button.GetComponent<engine::Button>()->Click();
    EXPECT_EQ(clicks, 1);
    // The fake still has a video ready, so this waiting state comes from the click itself and
    // lasts until the next poll.
    EXPECT_FALSE(button.IsVideoReady());
    EXPECT_TRUE(Shown("loading"));
    EXPECT_THAT(corvane::AnalyticsManager::ReportsJson().back().dump(),
                testing::HasSubstr(R"("report":"OnRVButtonClick")"));
    // Making the button has already reported a show, so only the increase is compared.
    const int showsBefore = Shows();
    Seconds(3.1);
    EXPECT_TRUE(button.IsVideoReady());
    EXPECT_EQ(Shows(), showsBefore + 1);
}

}  // namespace
