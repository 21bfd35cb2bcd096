#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "PagesFixture.h"
#include "framework/services/analytics/AnalyticsDummyHandler.h"
#include "game/pages/ShopPage.h"
#include "platform/base/Log.h"
#include "platform/core/FrameSystems.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectPlacement.h"

namespace pagestest {
namespace {

using game::ShopPage;

// The shop without a level flow: no catalogue, so the slots keep the lock states the page gives
// them, which is all that the rules below look at.
class ShopPageTest : public PagesTest {
protected:
    ShopPage& OpenShop() {
        auto* page = corvane::UIManager::Open<ShopPage>(UiConfig().Shop);
        EXPECT_NE(page, nullptr);
        return *page;
    }
    float PageY(const ShopPage& page) const {
        return page.GetComponent<engine::RectPlacement>()->AnchoredPosition().y;
    }
    std::vector<std::string> infos;
    engine::ScopedLogSubscription log{[this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Info) {
            infos.emplace_back(message);
        }
    }};
};

TEST_F(ShopPageTest, APurchaseReachedWithTooFewCoinsIsLoggedAndChangesNothing) {
    corvane::RecordData& record = corvane::RecordManager::Data();
    record.SetCoinCount(1200);
    ShopPage& page = OpenShop();
    ASSERT_EQ(page.DumpJson()["slots"][2]["state"], "locked");
    record.SetCoinCount(900);  // spent elsewhere while the shop is open
    EXPECT_EQ(page.DumpJson()["buttons"]["buy"]["interactable"], false);

    page.OnSelectContentField(2);
    EXPECT_NE(std::find(infos.begin(), infos.end(), "no cash1"), infos.end());
    EXPECT_EQ(record.CoinCount(), 900);
    EXPECT_EQ(record.CoinUnlockItemsGetNums, 0);
    EXPECT_TRUE(record.UnlockBgNames().empty());
    EXPECT_EQ(page.DumpJson()["slots"][2]["state"], "locked");
}

TEST_F(ShopPageTest, AKindWithEveryItemOwnedSellsNothingMore) {
    corvane::RecordData& record = corvane::RecordManager::Data();
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        record.UnlockBg(name);
    }
    record.SetCoinCount(1500);
    ShopPage& page = OpenShop();
    page.OnBuyBtnClick(2);
    EXPECT_EQ(record.CoinCount(), 1500);
    EXPECT_EQ(record.CoinUnlockItemsGetNums, 0);
    EXPECT_EQ(record.UnlockBgNames().size(), 6u);
}

TEST_F(ShopPageTest, FreeCoinsStayCappedAndTheButtonMayBeWatchedAgain) {
    corvane::RecordData& record = corvane::RecordManager::Data();
    record.SetCoinCount(99800);
    ShopPage& page = OpenShop();
    page.OnWatchBtnClick();
    ASSERT_TRUE(ads_->pending);
    ads_->pending();
    EXPECT_EQ(record.CoinCount(), 99999);
    EXPECT_EQ(record.totalADNum, 1);
    EXPECT_EQ(page.DumpJson()["texts"]["coinCount"], "99999");
    // A video that never finishes pays nothing.
    ads_->pending = {};
    page.OnWatchBtnClick();
    EXPECT_EQ(record.totalADNum, 1);
}

int Reports(std::string_view report, std::string_view sceneId) {
    int count = 0;
    for (const auto& entry : corvane::AnalyticsManager::ReportsJson()) {
        count += entry["report"] == report && entry["sceneId"] == sceneId;
    }
    return count;
}

// The template's free-coins button is a reward button wired to the page: one report of the offer
// per opening with a video ready, one of the click, and the video asked for once.
TEST_F(ShopPageTest, TheFreeCoinsButtonIsARewardButtonWiredByTheTemplate) {
    corvane::AnalyticsManager::InitWith(*corvane::AnalyticsDummyHandler::Instance());
    ShopPage& page = OpenShop();
    EXPECT_EQ(Reports("OnRVButtonShow", "RVShopExtraCoin"), 1);
    EXPECT_EQ(Reports("OnRVButtonShow", "RVShopBg"), 3);  // the three video slots
    auto* watch = page.Object().Find("watchBtn")->GetComponent<engine::Button>();
    ASSERT_NE(watch, nullptr);
    watch->Click();
    EXPECT_EQ(Reports("OnRVButtonClick", "RVShopExtraCoin"), 1);
    ASSERT_TRUE(ads_->pending);
    EXPECT_FALSE(watch->Interactable());  // until the button finds a video ready again
    ads_->pending();
    EXPECT_EQ(corvane::RecordManager::Data().CoinCount(), 500);
    Frames(3 * 60 + 2);
    EXPECT_TRUE(watch->Interactable());
    EXPECT_EQ(Reports("OnRVButtonShow", "RVShopExtraCoin"), 2);
}

TEST_F(ShopPageTest, SlidesInAndOutOnRealTimeAndKeepsItsTab) {
    const engine::FrameHook tweens = engine::FrameSystems::Add(engine::FramePhase::Frame, [] {
        engine::Tweens::Update(static_cast<float>(engine::Clock::DeltaTime()),
                               static_cast<float>(engine::Clock::UnscaledDeltaTime()));
    });
    ShopPage& page = OpenShop();
    EXPECT_GT(PageY(page), 100.0f);  // starts above the screen
    engine::Clock::SetTimeScale(0.0f);
    Frames(20);
    EXPECT_FLOAT_EQ(PageY(page), 0.0f);

    page.OnCapClick();
    page.OnCloseClick();
    Frames(10);
    EXPECT_TRUE(corvane::UIManager::IsOpened(UiConfig().Shop));
    EXPECT_GT(PageY(page), 0.0f);
    Frames(10);
    EXPECT_FALSE(corvane::UIManager::IsOpened(UiConfig().Shop));
    EXPECT_EQ(ShopPage::nowChosen, game::ItemType::Cap);

    OpenShop();
    EXPECT_EQ(page.DumpJson()["tab"], "Cap");
    engine::Clock::SetTimeScale(1.0f);
}

}  // namespace
}  // namespace pagestest
