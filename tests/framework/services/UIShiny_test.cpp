/*
 * Tests how a shine streak moves over a button and when it is allowed to run. The fixture builds a
 * small canvas with a button, a mask and a streak image, then attaches the shine component and
 * gives it short timings. One test drives the component directly through a sweep, a rest and the
 * next sweep; the other lets an ad button switch it on and off as the fake ads handler gains and
 * loses a reward video. Time passes only through the engine frames run by Seconds.
 */
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "framework/services/ads/AdButton.h"
#include "framework/services/ads/UIShiny.h"
#include "framework/services/analytics/AnalyticsDummyHandler.h"
#include "platform/time/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectPlacement.h"

namespace {

using servicestest::ServicesTest;

class Shine : public ServicesTest {
protected:
    void SetUp() override {
        // The base runs first because it shuts the runtime down and resets the managers; objects
        // or handlers set up before it would be lost.
        ServicesTest::SetUp();
        ads = &BindFakeAds();
        corvane::AnalyticsManager::InitWith(*corvane::AnalyticsDummyHandler::Instance());
        // A 200 x 80 button on a canvas, the streak (40 wide) under a mask over the whole button.
        engine::SceneObject& canvas = engine::SceneObject::Create("canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectPlacement>().SetSize({400, 400});
        button = &engine::SceneObject::Create("watchBtn", &canvas);
        auto& rect = button->AddComponent<engine::RectPlacement>();
        rect.SetSize({200, 80});
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        engine::SceneObject& mask = engine::SceneObject::Create("shineMask", button);
        auto& maskRect = mask.AddComponent<engine::RectPlacement>();
        // Anchors on the parent's opposite corners with a size of zero stretch the mask to the
        // button's own 200 x 80, so it needs no numbers of its own.
        maskRect.SetAnchorMin({0, 0});
        maskRect.SetAnchorMax({1, 1});
        maskRect.SetSize({0, 0});
        engine::SceneObject& streakObject = engine::SceneObject::Create("streak", &mask);
        streakObject.AddComponent<engine::RectPlacement>().SetSize({40, 80});
        streak = &streakObject.AddComponent<engine::Image>();
        shiny = &button->AddComponent<corvane::UIShiny>();
        shiny->SetStreak(streak);
        // Half a second of sweep, then one second of rest: a new sweep begins every 1.5 s, which
        // the waits in the tests are built on.
        shiny->SetTiming(0.5f, 1.0f);
    }
    float StreakX() const {
        return streak->Object().GetComponent<engine::RectPlacement>()->AnchoredPosition().x;
    }

    // These point to objects created in SetUp and do not own them.
    servicestest::FakeAdsHandler* ads = nullptr;
    engine::SceneObject* button = nullptr;
    engine::Image* streak = nullptr;
    corvane::UIShiny* shiny = nullptr;
};

TEST_F(Shine, SweepsAcrossTheButtonOnRealTimeThenRests) {
    engine::Clock::SetTimeScale(0.0f);  // a paused game does not stop the shine
    shiny->Play();
    // Pivot in the middle: the streak's centre goes from 20 left of the button to 20 right of it.
    EXPECT_FLOAT_EQ(StreakX(), -20.0f);
    float last = StreakX();
    // Each 0.08 s rounds to 5 frames, so the loop covers 25 frames or about 0.42 s, which stays
    // inside the 0.5 s sweep.
    for (int i = 0; i < 5; ++i) {
        Seconds(0.08);
        EXPECT_GT(StreakX(), last);
        last = StreakX();
        EXPECT_TRUE(streak->Object().ActiveSelf());
    }
    Seconds(0.2);  // past the sweep: resting, out of sight
    // Progress below zero is how the component reports that it is resting; from zero upwards it is
    // sweeping.
    EXPECT_LT(shiny->SweepProgress(), 0.0f);
    EXPECT_FALSE(streak->Object().ActiveSelf());
    Seconds(1.0);  // the next sweep has begun
    EXPECT_GE(shiny->SweepProgress(), 0.0f);
    EXPECT_TRUE(streak->Object().ActiveSelf());
    // About 1.62 s have passed, 0.12 s into the second sweep, so the streak must still be left of
    // the button's middle at 100.
    EXPECT_LT(StreakX(), 100.0f);
    // The scale is global to the engine, so it is put back for whatever runs next.
    engine::Clock::SetTimeScale(1.0f);
}

TEST_F(Shine, RunsOnlyWhileTheRewardButtonHasAVideo) {
    ads->rewardReady = false;
    auto& adButton = button->AddComponent<corvane::AdButton>();
    // Switching the object off and on takes its components through being enabled again, now with
    // the ad button present and no video ready.
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_FALSE(shiny->Enabled());
    EXPECT_FALSE(streak->Object().ActiveSelf());
    ads->rewardReady = true;
    // Nothing tells the button that a video has arrived; it has to find out by itself within these
    // 186 frames.
    Seconds(3.1);
    EXPECT_TRUE(adButton.IsVideoReady());
    EXPECT_TRUE(shiny->Enabled());
    EXPECT_TRUE(streak->Object().ActiveSelf());
    // The fake does not run the reward callback, so the shine must stop at the click and not when
    // the video ends.
    adButton.OnClick();
    EXPECT_FALSE(shiny->Enabled());
    EXPECT_FALSE(streak->Object().ActiveSelf());
}

}  // namespace
