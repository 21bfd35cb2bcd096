/*
 * Runs ad requests from AdsManager through two real handlers: the SDK one with its desktop host,
 * and the dummy one with its own canvas. A request stores a reward callback, the video is then
 * closed or watched to the end, and the tests count how often the callback ran. The SDK tests
 * depend on simulated seconds, while the dummy ones press the canvas buttons directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "framework/services/ads/AdsDummyCanvas.h"
#include "framework/services/ads/AdsDummyHandler.h"
#include "framework/services/ads/AdsTobrinAndroidHandler.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectPlacement.h"

namespace {

using corvane::AdsDummyHandler;
using corvane::AdsManager;
using corvane::AdsTobrinAndroidHandler;
using corvane::BannerPos;
using servicestest::ServicesTest;

// Reward videos through the SDK handler and the desktop host, as the game asks for them.
class SdkRewardVideo : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        AdsManager::InitWith(*AdsTobrinAndroidHandler::Instance());
        Seconds(1.1);  // the host's load time
        ASSERT_TRUE(AdsManager::IsRewardVideoReady());
    }
    // The callback keeps a reference to the counter, so the counter has to outlive any request
    // still pending.
    AdsManager::AdVideoCallback Pay(int& times) {
        return [&times] { ++times; };
    }
};

TEST_F(SdkRewardVideo, ClosedEarlyPaysNothing) {
    int paid = 0;
    AdsManager::ShowRewardVideo("RVExtraStep", "RVExtraStep", Pay(paid));
    // Part way through a video that takes about five seconds, so the close button interrupts it.
    Seconds(2);
    engine::SceneObject* overlay = engine::Scenes::FindRoot("SdkHostOverlay");
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(overlay->Find("rewardVideo")->ActiveSelf());
    overlay->Find("rewardVideo/btnClose")->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(Host().IsRewardVideoPlaying());
    EXPECT_FALSE(overlay->Find("rewardVideo")->ActiveSelf());
    // Together with the first 2 s this goes well past the full length, so a reward that was merely
    // late would show up.
    Seconds(6);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(AdsTobrinAndroidHandler::Instance()->RewardVideoId(), "RVExtraStep");  // still pending
}

TEST_F(SdkRewardVideo, WatchedToTheEndPaysOnceBetweenFrames) {
    int paid = 0;
    AdsManager::ShowRewardVideo("RVExtraStep", "RVExtraStep", Pay(paid));
    // The two waits bracket the end of the video: nothing is paid at 4.9 s, and the reward has
    // arrived by 5.1 s.
    Seconds(4.9);
    EXPECT_EQ(paid, 0);
    Seconds(0.2);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(AdsTobrinAndroidHandler::Instance()->RewardVideoId(), "");
    // A stray second report pays nothing.
    engine::HostMessages::Post("AdsTobrinAndroidHandler", "OnRewardVideoWatched");
    // Posting only queues the message; frames have to run before the handler can receive it.
    Seconds(6);
    EXPECT_EQ(paid, 1);
}

TEST_F(SdkRewardVideo, TwoRequestsInARowAndOneCompletionPayOnlyTheSecond) {
    int first = 0;
    int second = 0;
    AdsManager::ShowRewardVideo("RVExtraStep", "RVExtraStep", Pay(first));
    // The second request takes the place of the first, callback included, so the one completion
    // has only the second reward to pay.
    AdsManager::ShowRewardVideo("RVSpeedUp", "RVSpeedUp", Pay(second));
    Seconds(5.2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(SdkRewardVideo, RewardThatAsksForAnotherVideoKeepsThatRequest) {
    int paid = 0;
    // The reward runs while the handler is finishing the first request. Clearing the pending
    // request after the callback, instead of before, would wipe out the one made inside it.
    AdsManager::ShowRewardVideo("RVExtraStep", "RVExtraStep", [&] {
        ++paid;
        AdsManager::ShowRewardVideo("RVSpeedUp", "RVSpeedUp", [&] { paid += 10; });
    });
    // The first video ends at about 5 s, leaving 0.2 s for the second, so paid is 1 and not yet
    // 11.
    Seconds(5.2);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(AdsTobrinAndroidHandler::Instance()->RewardVideoId(), "RVSpeedUp");
}

TEST_F(SdkRewardVideo, BannersAndInterstitialsReachTheHost) {
    AdsManager::ShowBanner("BannerMain", "BannerMain", BannerPos::Top);
    EXPECT_EQ(Host().BannerPosition(), "Top");
    AdsManager::SetHideAllAds(true);
    EXPECT_FALSE(Host().BannerPosition());
    // Hidden ads would swallow the interstitial request below, so hiding is lifted first.
    AdsManager::SetHideAllAds(false);
    ASSERT_TRUE(AdsManager::IsInterVideoReady());
    AdsManager::ShowInterVideo("InterReset", "InterReset", false);
    EXPECT_TRUE(Host().IsInterstitialShowing());
}

// The stand-in handler on its overlay.
class DummyAds : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        AdsManager::InitWith(*AdsDummyHandler::Instance());
        canvas = AdsDummyHandler::Instance()->Canvas();
        ASSERT_NE(canvas, nullptr);
    }
    corvane::AdsDummyCanvas* canvas = nullptr;
};

TEST_F(DummyAds, CloseButtonPaysNothingAndRewardButtonPaysOnce) {
    const auto& parts = canvas->GetParts();
    int paid = 0;
    AdsManager::ShowRewardVideo("RVAddBottle", "RVAddBottle", [&] { ++paid; });
    EXPECT_TRUE(parts.rewardedVideoObject->ActiveSelf());
    EXPECT_EQ(engine::Audio::ListenerVolume(), 0.0f);

    parts.closeRewardedVideo->Click();
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(parts.rewardedVideoObject->ActiveSelf());
    EXPECT_EQ(engine::Audio::ListenerVolume(), 1.0f);

    AdsManager::ShowRewardVideo("RVAddBottle", "RVAddBottle", [&] { ++paid; });
    parts.getVideoReward->Click();
    // The first press uses up the request, so a second press on the same button finds nothing to
    // pay.
    parts.getVideoReward->Click();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(engine::Audio::ListenerVolume(), 1.0f);
}

TEST_F(DummyAds, TopBannerIsAFullWidthStripAtTheTopEdge) {
    AdsManager::ShowBanner("BannerMain", "BannerMain", BannerPos::Top);
    const auto* strip = canvas->GetParts().bannerObject->GetComponent<engine::RectPlacement>();
    EXPECT_TRUE(canvas->GetParts().bannerObject->ActiveSelf());
    // Anchors from (0, 1) to (1, 1) stretch the strip across the width, and the pivot at y = 1
    // hangs it down from the top edge.
    EXPECT_EQ(strip->AnchorMin(), glm::vec2(0, 1));
    EXPECT_EQ(strip->AnchorMax(), glm::vec2(1, 1));
    EXPECT_EQ(strip->Pivot(), glm::vec2(0.5f, 1));
    EXPECT_EQ(strip->AnchoredPosition(), glm::vec2(0, 0));
}

TEST_F(DummyAds, NativeAdPixelsAreDividedByTheCanvasScale) {
    // At scale 2 the offset 100, 50 becomes 50, -25; y turns negative because the layout counts
    // upwards while the input counts down from the top. The size 300 x 200 becomes 150 x 100.
    const auto layout = corvane::NativeAdLayoutFor(100, 50, 300, 200, 2.0f);
    EXPECT_EQ(layout.anchoredPosition, glm::vec2(50, -25));
    EXPECT_EQ(layout.size, glm::vec2(150, 100));
    // Odd pixels lose their fraction towards zero: 50.5 gives 50 and -25.5 gives -25.
    EXPECT_EQ(corvane::NativeAdLayoutFor(101, 51, 301, 201, 2.0f).anchoredPosition, glm::vec2(50, -25));

    // The canvas scale is now 2, so the handler must arrive at the same numbers as the direct
    // calls above.
    engine::UiTree::SetScreenSize({864.0f, 1536.0f});  // twice the 432 x 768 reference layout
    AdsDummyHandler::Instance()->ShowNativeAd("native", "native", 100, 50, 300, 200);
    const auto* native = canvas->GetParts().nativeObject->GetComponent<engine::RectPlacement>();
    EXPECT_EQ(native->AnchoredPosition(), glm::vec2(50, -25));
    EXPECT_EQ(native->Size(), glm::vec2(150, 100));
    EXPECT_TRUE(canvas->GetParts().nativeContainer->ActiveSelf());
}

}  // namespace
