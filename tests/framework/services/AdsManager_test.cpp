/*
 * Pins the rules AdsManager applies before a request reaches a handler: hidden ads, the ad-free
 * setting, empty scene ids, a missing handler, and the notice shown ahead of an interstitial. A
 * fake handler records each call as text, so a test can compare what got through and in which
 * order. Time is advanced in simulated frames, and the day change is played through the device
 * clock and the stored leave time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "framework/services/ads/AdsDummyHandler.h"
#include "framework/services/ads/AdsInterVideoTipCanvas.h"
#include "framework/services/ads/AdsTobrinAndroidHandler.h"
#include "framework/time/TimeManager.h"
#include "platform/time/DeviceClock.h"

namespace {

using corvane::AdsManager;
using corvane::BannerPos;
using servicestest::ServicesTest;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsFacade : public ServicesTest {};

TEST_F(AdsFacade, HideAllAdsPaysAtOnceAndAsksTheHandlerForNothing) {
    auto& handler = BindFakeAds();
    AdsManager::SetHideAllAds(true);
    // Drops whatever switching the setting asked of the handler, so the list covers just the
    // requests below.
    handler.calls.clear();
    int paid = 0;
    AdsManager::ShowRewardVideo("RVExtraStep", "RVExtraStep", [&] { ++paid; });
    EXPECT_EQ(paid, 1);
    // The reward was paid without a video, so it must not count as one played.
    EXPECT_FALSE(AdsManager::IsRewardVideoPlayed());
    AdsManager::ShowBanner("BannerMain", "BannerMain", BannerPos::Bottom);
    AdsManager::ShowInterVideo("InterReset", "InterReset", false);
    EXPECT_THAT(handler.calls, IsEmpty());
}

TEST_F(AdsFacade, AdFreeStopsBannersAndInterstitialsButNotRewardVideos) {
    auto& handler = BindFakeAds();
    AdsManager::SetIsAdFree(true);
    AdsManager::ShowBanner("BannerMain", "BannerMain", BannerPos::Bottom);
    AdsManager::ShowInterVideo("InterReset", "InterReset", false);
    AdsManager::ShowRewardVideo("keyExtraStep", "RVExtraStep", [] {});
    // The list is not cleared after the setting changes, so HideBanner belongs to it. The manager
    // takes the key before the scene id, while the fake writes the scene id first.
    EXPECT_THAT(handler.calls, ElementsAre("HideBanner", "ShowRewardVideo RVExtraStep keyExtraStep"));
    EXPECT_TRUE(AdsManager::IsRewardVideoPlayed());
    // With the cached values dropped, the next read has to come from the stored setting.
    corvane::GameSettingsPrefs::ClearCaches();
    EXPECT_TRUE(AdsManager::IsAdFree());  // kept in the settings
}

TEST_F(AdsFacade, EmptySceneIdsAreDroppedWithoutPaying) {
    auto& handler = BindFakeAds();
    int paid = 0;
    AdsManager::ShowRewardVideo("RVExtraStep", "", [&] { ++paid; });
    AdsManager::ShowBanner("BannerMain", "", BannerPos::Bottom);
    AdsManager::ShowInterVideo("InterReset", "", true);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(AdsManager::IsRewardVideoPlayed());
    EXPECT_THAT(handler.calls, IsEmpty());
}

TEST_F(AdsFacade, WithoutAHandlerNothingIsReadyAndOnlyHiddenAdsPay) {
    EXPECT_FALSE(AdsManager::IsRewardVideoReady());
    EXPECT_FALSE(AdsManager::IsInterVideoReady());
    int paid = 0;
    AdsManager::ShowRewardVideo("RVExtraStep", "RVExtraStep", [&] { ++paid; });
    EXPECT_EQ(paid, 0);
    AdsManager::SetHideAllAds(true);
    // The total of 1 below also shows that the earlier request was dropped and not kept to be paid
    // later.
    AdsManager::ShowRewardVideo("RVExtraStep", "RVExtraStep", [&] { ++paid; });
    EXPECT_EQ(paid, 1);
}

// The notice asks for the interstitial once, at the first frame past 1.0 s of real time, and is
// gone past 1.5 s, whatever the game's speed.
class InterstitialNotice : public ServicesTest, public testing::WithParamInterface<float> {};

TEST_P(InterstitialNotice, RequestsOnceBetweenOneAndOneAndAHalfSecondsOfRealTime) {
    auto& handler = BindFakeAds();
    engine::Clock::SetTimeScale(GetParam());
    Frames(1);
    // Measured in real time, since at time scale 0 the game's own time stands still.
    const double openedAt = engine::Clock::RealTimeSinceStartup();
    AdsManager::ShowInterVideo("keyReset", "InterReset", true);
    // The pointer is read on each pass of the loop below, so the notice has to hide its object
    // when it is done, not destroy it.
    auto* tip = engine::Scenes::FindComponent<corvane::AdsInterVideoTipCanvas>();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->Object().ActiveSelf());

    std::vector<double> requestedAt;
    double goneAt = -1;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        const double elapsed = engine::Clock::RealTimeSinceStartup() - openedAt;
        // Each new call is stamped with the frame that brought it, so a repeated request would add
        // a second entry and fail the size check.
        while (requestedAt.size() < handler.calls.size()) {
            requestedAt.push_back(elapsed);
        }
        // Only the first frame without the notice is kept; -1 means it has not gone yet.
        if (goneAt < 0 && !tip->Object().ActiveSelf()) {
            goneAt = elapsed;
        }
    }
    EXPECT_THAT(handler.calls, ElementsAre("ShowInterVideo InterReset keyReset"));
    ASSERT_EQ(requestedAt.size(), 1u);
    EXPECT_GT(requestedAt[0], 1.0);
    // The first frame past the mark comes at most one frame late; the extra half frame leaves room
    // for rounding.
    EXPECT_LT(requestedAt[0], 1.0 + 1.5 * servicestest::kFrame);
    EXPECT_GT(goneAt, 1.5);
    EXPECT_LT(goneAt, 1.5 + 1.5 * servicestest::kFrame);
}

// A scale of 0 is a game held still, where a notice timed by scaled time would never finish.
INSTANTIATE_TEST_SUITE_P(TimeScales, InterstitialNotice, testing::Values(1.0f, 0.0f));

TEST_F(AdsFacade, SecondNoticeRequestReplacesTheFirstAndRestartsTheTiming) {
    auto& handler = BindFakeAds();
    AdsManager::ShowInterVideo("keyReset", "InterReset", true);
    Seconds(0.5);
    AdsManager::ShowInterVideo("keyFinish", "InterLevelFinish", true);
    // That is 1.4 s after the first request but 0.9 s after the second, so a timer that had not
    // restarted would have fired already. Another 0.2 s brings the second to 1.1 s.
    Seconds(0.9);
    EXPECT_THAT(handler.calls, IsEmpty());
    Seconds(0.2);
    EXPECT_THAT(handler.calls, ElementsAre("ShowInterVideo InterLevelFinish keyFinish"));
}

TEST_F(AdsFacade, NoNoticeWhenNoInterstitialIsReady) {
    auto& handler = BindFakeAds();
    handler.interReady = false;
    AdsManager::ShowInterVideo("keyReset", "InterReset", true);
    EXPECT_EQ(engine::Scenes::FindComponent<corvane::AdsInterVideoTipCanvas>(), nullptr);
    Seconds(2);
    EXPECT_THAT(handler.calls, IsEmpty());
}

TEST_F(AdsFacade, DailyCountersResetOnlyOnTheFirstStartOfADay) {
    engine::DeviceClock::Set(*engine::LocalDateTime::Parse("2024-05-02 09:00:00"));
    corvane::TimeManager::SetLeaveTime(*engine::LocalDateTime::Parse("2024-05-02 00:10:00"));
    AdsManager::SetTodayInterVideoShowTimes(3);
    AdsManager::SetTodayRewardVideoShowTimes(4);
    // Binding a handler starts the manager again, and that start decides about the reset. The
    // leave time is on the same date as the clock, so the counters stay.
    BindFakeAds();
    EXPECT_EQ(AdsManager::TodayInterVideoShowTimes(), 3);
    EXPECT_EQ(AdsManager::TodayRewardVideoShowTimes(), 4);

    // Only about nine hours before the clock's time, but on the previous date: the calendar day
    // decides, not 24 hours gone by.
    corvane::TimeManager::SetLeaveTime(*engine::LocalDateTime::Parse("2024-05-01 23:59:59"));
    BindFakeAds();
    EXPECT_EQ(AdsManager::TodayInterVideoShowTimes(), 0);
    EXPECT_EQ(AdsManager::TodayRewardVideoShowTimes(), 0);
    // The clock override is shared by the whole process and would otherwise carry over into later
    // tests.
    engine::DeviceClock::Unset();
}

TEST_F(AdsFacade, LaunchOptionChoosesTheHandlers) {
    AdsManager::Init();
    EXPECT_EQ(AdsManager::CurrentHandler(), corvane::AdsTobrinAndroidHandler::Instance());

    engine::LaunchOptions dummy;
    dummy.services = engine::LaunchOptions::Services::Dummy;
    // The options are read when Init runs, so they have to be in place before the second call.
    engine::LaunchOptions::SetCurrent(dummy);
    AdsManager::Init();
    EXPECT_EQ(AdsManager::CurrentHandler(), corvane::AdsDummyHandler::Instance());
    EXPECT_TRUE(corvane::AdsDummyHandler::Instance()->IsInitialized());
}

}  // namespace
