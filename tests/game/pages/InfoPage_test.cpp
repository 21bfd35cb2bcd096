#include <gtest/gtest.h>

#include "PagesFixture.h"
#include "framework/audio/AudioManager.h"
#include "game/pages/InfoPage.h"

namespace pagestest {
namespace {

using corvane::AudioManager;

// Each switch flips from its own value: switches that differ stay different, and the image
// follows the sound switch.
TEST_F(PagesTest, TheSoundButtonFlipsSoundAndMusicEachFromItsOwnValue) {
    AudioManager::Init();
    AudioManager::SetIsMusicEnabled(true);
    AudioManager::SetIsAudioEnabled(false);
    auto* page = corvane::UIManager::Open<game::InfoPage>(UiConfig().Info);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->DumpJson()["sound"]["image"], "yinliang_guan");
    page->OnSoundBtnClick();
    EXPECT_TRUE(AudioManager::IsAudioEnabled());
    EXPECT_FALSE(AudioManager::IsMusicEnabled());
    EXPECT_EQ(page->DumpJson()["sound"]["image"], "yinliang_kai");
}

// The dot needs both: coins for a purchase and something left to buy with coins.
TEST_F(PagesTest, TheShopDotNeedsThePriceAndAnItemLeftToBuy) {
    corvane::RecordData& record = corvane::RecordManager::Data();
    const game::GameConfig config = *game::ConfigManager::GameConfig();
    record.SetCoinCount(config.bugCoinCostInShop - 1);
    auto* page = corvane::UIManager::Open<game::InfoPage>(UiConfig().Info);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->DumpJson()["redPoint"], false);
    record.SetCoinCount(config.bugCoinCostInShop);
    EXPECT_EQ(page->DumpJson()["redPoint"], true);
    record.CoinUnlockItemsGetNums = config.coinUnlockItems;
    record.SetCoinCount(config.bugCoinCostInShop + 1);
    EXPECT_EQ(page->DumpJson()["redPoint"], false);
}

}  // namespace
}  // namespace pagestest
