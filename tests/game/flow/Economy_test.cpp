/*
 * Tests the coin rules of the game and the loading of its configuration assets. The Economy tests
 * pass a record and a default GameConfig to static functions and check the values on both sides of
 * each limit. The ConfigManager tests write JSON assets into the fixture's folder, or point the
 * engine at the shipped ones, and follow them through two caches: the engine's, which also
 * remembers misses, and the manager's, which keeps only what it found. Both have to be cleared at
 * the right moment, or a test sees an earlier asset.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/AppConfig.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/Messenger.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/Economy.h"
#include "game/flow/LotteryDefine.h"
#include "platform/base/ConfigAssets.h"
#include "platform/loc/Loc.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace {

using game::Economy;
using game::GameConfig;

TEST(Economy, GrantsAreCappedAndEveryChangeIsAnnounced) {
    corvane::RecordData record;
    std::vector<int> announced;
    // The token identifies the listener, so the same callback object can be handed to
    // RemoveListener later.
    const corvane::Callback<int> listener(corvane::CallbackIdentity::Token(&announced),
                                          [&](int coins) { announced.push_back(coins); });
    // Added before the first SetCoinCount, because setting the count announces it too: 99800 is
    // the first value in the list.
    corvane::Messenger<int>::AddListener("OnCoinUpdate", listener);
    record.SetCoinCount(99800);
    Economy::GrantCoins(record, 500);
    // The first grant already reaches the cap of 99999. This one changes nothing but is still
    // announced, hence the repeated last value.
    Economy::GrantCoins(record, 500);
    // The lambda holds a reference to a local vector; left registered, it would write to a dead
    // object on the next coin change of a later test.
    corvane::Messenger<int>::RemoveListener("OnCoinUpdate", listener);
    EXPECT_EQ(record.CoinCount(), 99999);
    EXPECT_EQ(announced, (std::vector<int>{99800, 99999, 99999}));
}

TEST(Economy, TheRedDotNeedsTheCoinsAndRoomInTheNudge) {
    const GameConfig config;  // 1000 a piece, six nudged items
    struct Case {
        int coins;
        int itemsBought;
        bool shown;
    };
    // The cases sit on both sides of each limit: 1000 coins are enough and 999 are not, and a
    // player with five items still gets the nudge while one with six does not, however many coins
    // there are.
    for (const Case& c :
         {Case{1000, 0, true}, Case{999, 0, false}, Case{5000, 5, true}, Case{5000, 6, false}}) {
        corvane::RecordData record;
        record.SetCoinCount(c.coins);
        record.CoinUnlockItemsGetNums = c.itemsBought;
        EXPECT_EQ(Economy::ShowAffordableRedDot(record, config), c.shown)
            << c.coins << " coins, " << c.itemsBought;
    }
}

TEST(Economy, TheCoinSuggestionNamesWhatIsMissingFromTheThirdLevelOn) {
    engine::Loc::ChangeLanguageTo("English");
    const GameConfig config;
    corvane::RecordData record;
    record.SetCoinCount(700);
    // Levels are counted from 0 here, so index 1 is the second level and index 2 the third. Before
    // that there is no suggestion at all, which differs from the empty text below.
    EXPECT_EQ(Economy::CoinSuggestion(1, record, config), std::nullopt);
    // An item costs 1000 and the record holds 700, so the text names 300.
    EXPECT_EQ(Economy::CoinSuggestion(2, record, config),
              engine::Loc::Get("idt_CoinSuggest1") + "300" + engine::Loc::Get("idt_CoinSuggest2"));
    record.SetCoinCount(1200);
    // With enough coins the suggestion exists but is empty.
    EXPECT_EQ(Economy::CoinSuggestion(5, record, config), "");
    record.SetCoinCount(0);
    // Once the nudged items are bought the text is empty as well, even with no coins left.
    record.CoinUnlockItemsGetNums = config.coinUnlockItems;
    EXPECT_EQ(Economy::CoinSuggestion(5, record, config), "");
    engine::Loc::Reload();
}

TEST(Economy, SkipLevelOpensAtTheConfiguredLevelNumber) {
    const GameConfig config;  // skipLevelUnlockLevel 5
    // The argument is an index and the setting a level number: index 3 is level 4, still locked,
    // and index 4 is level 5.
    EXPECT_FALSE(Economy::SkipLevelUnlocked(3, config));
    EXPECT_TRUE(Economy::SkipLevelUnlocked(4, config));
}

TEST(Economy, ChallengeRewardsRepeatEveryTwoWeeks) {
    game::PuzzleDatabase database;
    for (int i = 0; i < 14; ++i) {
        database.challengeRewardDatas.push_back({game::RewardType::UndoTime, i});
    }
    EXPECT_EQ(Economy::ChallengeReward(database, 3)->RewardIndex, 3);
    // Day 17 is 14 days after day 3 and gets the same reward.
    EXPECT_EQ(Economy::ChallengeReward(database, 17)->RewardIndex, 3);
    database.challengeRewardDatas.resize(10);
    // The cycle stays at 14 days when the list is shorter. Day 12 finds no entry among ten and
    // gives null; wrapping by the list's size would have given entry 2.
    EXPECT_EQ(Economy::ChallengeReward(database, 12), nullptr);
}

// The manager's cache is static and outlives a test, so it is emptied on both sides of each one;
// otherwise a config found by one test would answer the next.
class ConfigManagerTest : public corvanetest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        game::ConfigManager::ClearCache();
    }
    void TearDown() override {
        game::ConfigManager::ClearCache();
        FrameworkTest::TearDown();
    }
};

TEST_F(ConfigManagerTest, AMissingAssetIsTriedAgainAndAFoundOneIsKept) {
    EXPECT_EQ(game::ConfigManager::GameConfig(), nullptr);
    WriteAsset("GameConfig", {{"watchCoinGain", 800}});
    engine::ConfigAssets::ClearCache();  // the engine remembers misses; the manager must not
    const auto found = game::ConfigManager::GameConfig();
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->watchCoinGain, 800);
    EXPECT_EQ(found->normalCoinGain, 500);  // members the asset leaves out keep their defaults

    // The engine's cache is emptied and the file rewritten, so getting the same pointer back shows
    // that the manager answers from its own copy.
    engine::ConfigAssets::ClearCache();
    WriteAsset("GameConfig", {{"watchCoinGain", 1}});
    EXPECT_EQ(game::ConfigManager::GameConfig(), found);
}

TEST_F(ConfigManagerTest, TheShippedAssetsLoad) {
    // Replaces the fixture's roots with the source tree, so these loads read the real assets.
    engine::AssetRoots::Set({std::filesystem::path(WATERSORT_SOURCE_DIR) / "assets/Resources"});
    const auto gameConfig = game::ConfigManager::GameConfig();
    ASSERT_NE(gameConfig, nullptr);
    EXPECT_EQ(gameConfig->bugCoinCostInShop, 1000);
    EXPECT_FLOAT_EQ(gameConfig->bottlePosTowRow2, 0.38f);
    const auto uiConfig = game::ConfigManager::UIConfig();
    ASSERT_NE(uiConfig, nullptr);
    // PageFields pairs each page name with a pointer to its member, so a newly listed page is
    // checked here without a change to the test.
    for (const auto& [name, field] : corvane::UIConfig::PageFields()) {
        EXPECT_EQ((*uiConfig).*field, "Pages/" + std::string(name));
    }
    EXPECT_FALSE(uiConfig->spriteAtlas.empty());
    EXPECT_NE(game::ConfigManager::AdSceneConfig(), nullptr);
    EXPECT_NE(game::ConfigManager::AdKeyConfig(), nullptr);
    EXPECT_NE(engine::ConfigAssets::Load<game::LotteryDefine>("LotteryDefine"), nullptr);
}

// Gives each asset type a function with the same signature, so the cases below can keep the loader
// as a plain function pointer.
template <typename Asset>
bool Loads(std::string_view resourcePath) {
    return engine::ConfigAssets::Load<Asset>(resourcePath) != nullptr;
}

// A member that does not fit its field makes the whole asset unreadable, naming the member, rather
// than a value converted out of its range or a fraction cut to a count.
TEST_F(ConfigManagerTest, AMemberThatDoesNotFitMakesTheAssetUnreadableNamingIt) {
    using Json = nlohmann::ordered_json;
    struct Case {
        const char* asset;
        Json json;
        bool (*loads)(std::string_view);
        const char* named;
    };
    // The cases cover fractions, numbers outside the range of an int or float, wrong JSON types
    // and a wrong root. Errors inside a list name the element by its index from 0. Entries that
    // end in a colon check only the member's name, as the message is searched for a part of it.
    const Case cases[] = {
        {"GameConfig",
         {{"normalCoinGain", 2.5}},
         &Loads<GameConfig>,
         "normalCoinGain: 2.5 is not a whole number"},
        {"GameConfig",
         {{"baseSpeedUpTime", 1e40}},
         &Loads<GameConfig>,
         "baseSpeedUpTime: 1e+40 is not a number within the range of a float"},
        {"GameConfig", Json::array(), &Loads<GameConfig>, "array where an object belongs"},
        {"LotteryDefine",
         {{"CoinCount", {10, 1e12}}},
         &Loads<game::LotteryDefine>,
         "CoinCount[1]: 1000000000000.0 is not a whole number"},
        {"UIConfig", {{"Main", 3}}, &Loads<corvane::UIConfig>, "Main: "},
        {"UIConfig", {{"spriteAtlas", {"ui", 4}}}, &Loads<corvane::UIConfig>, "spriteAtlas[1]: "},
        {"AdSceneConfig", {{"RVSpeedUp", false}}, &Loads<corvane::AdSceneConfig>, "RVSpeedUp: "},
        {"BuildConfig", {{"IsGMEnabled", 1}}, &Loads<corvane::BuildConfig>, "IsGMEnabled: "},
        {"AppConfig", {{"AdLoadInterval", "20"}}, &Loads<corvane::AppConfig>, "AdLoadInterval: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        // GameConfig is written several times with different content, so without this the result
        // of an earlier case could be returned.
        engine::ConfigAssets::ClearCache();
        // Emptied for each case, so the count below shows that one bad member leads to exactly one
        // error.
        errors_.clear();
        WriteAsset(c.asset, c.json);
        EXPECT_FALSE(c.loads(c.asset));
        ASSERT_EQ(errors_.size(), 1u);
        EXPECT_NE(errors_[0].find(fmt::format("'{}' does not fit its type: {}", c.asset, c.named)),
                  std::string::npos)
            << errors_[0];
    }
}

}  // namespace
