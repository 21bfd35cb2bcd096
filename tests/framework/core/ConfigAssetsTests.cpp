/*
 * Checks how config assets are found and read: which folder wins, what a missing file gives, which
 * values fill absent members, and that the repository's own assets can be read. The last case
 * points the asset roots at the source tree; the others work with small JSON files in the
 * fixture's asset root and read them through ResourcesManager or CorvaneManager.
 */
#include <gtest/gtest.h>

#include "framework/core/AppConfig.h"
#include "framework/core/BuildConfig.h"
#include "framework/core/CorvaneManager.h"
#include "framework/core/ResourcesManager.h"
#include "platform/base/AssetRoots.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace corvane {
namespace {

using ConfigAssetsTest = corvanetest::FrameworkTest;

TEST_F(ConfigAssetsTest, ThePlatformFolderIsPreferredOverTheTopLevel) {
    WriteAsset("AppConfig", {{"CADPADesc", "top level"}});
    WriteAsset("TobrinAndroid/AppConfig", {{"CADPADesc", "platform"}});
    auto config = ResourcesManager::GetAsset<AppConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->CADPADesc, "platform");
}

TEST_F(ConfigAssetsTest, TheTopLevelServesWhenThePlatformFolderHasNone) {
    WriteAsset("AppConfig", {{"CADPADesc", "top level"}});
    auto config = ResourcesManager::GetAsset<AppConfig>();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->CADPADesc, "top level");
}

TEST_F(ConfigAssetsTest, AMissingAssetIsReportedAsNothingAndNotKeptAsAnswer) {
    EXPECT_EQ(CorvaneManager::BuildConfig(), nullptr);
    EXPECT_TRUE(errors_.empty());

    WriteBuildConfig(true);
    // The first lookup ran before the file existed, so the asset cache is cleared to keep any
    // remembered miss from hiding it. CorvaneManager isn't reset, so the result below also shows
    // that it didn't hold on to the earlier null.
    engine::ConfigAssets::ClearCache();
    auto config = CorvaneManager::BuildConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(config->IsGMEnabled);
    // Compares pointers: a second call has to return the same object, not an equal one read again.
    EXPECT_EQ(CorvaneManager::BuildConfig(), config);
}

TEST_F(ConfigAssetsTest, MembersMissingFromAnAssetTakeTheDefaultsOfANewAsset) {
    // The files exist, so the lookups succeed, but with empty objects each member has to come from
    // the type's own defaults.
    WriteAsset("BuildConfig", nlohmann::ordered_json::object());
    WriteAsset("AppConfig", nlohmann::ordered_json::object());
    auto build = CorvaneManager::BuildConfig();
    auto app = CorvaneManager::AppConfig();
    ASSERT_NE(build, nullptr);
    ASSERT_NE(app, nullptr);
    EXPECT_FALSE(build->IsGMEnabled);
    // An absent AdDebug or AnalyticsDebug reads as true, so a config that wants them off has to
    // say so. WriteBuildConfig writes both explicitly.
    EXPECT_TRUE(build->AdDebug);
    EXPECT_TRUE(build->AnalyticsDebug);
    EXPECT_EQ(app->splashBgColor, glm::vec4(1.0f));
    EXPECT_EQ(app->AdCheckInterval, 10.0f);
    EXPECT_EQ(app->AdLoadInterval, 20.0f);
    EXPECT_TRUE(app->ProtocolURL.empty());
    EXPECT_TRUE(app->TobrinWebConfigKey.empty());
}

TEST_F(ConfigAssetsTest, TheShippedAssetsReadWithTheConsoleOff) {
    // Replaces the test's own root for this case only; TearDown restores the roots saved in SetUp.
    engine::AssetRoots::Set({std::filesystem::path(WATERSORT_SOURCE_DIR) / "assets/Resources"});
    auto build = CorvaneManager::BuildConfig();
    auto app = CorvaneManager::AppConfig();
    ASSERT_NE(build, nullptr);
    ASSERT_NE(app, nullptr);
    EXPECT_FALSE(build->IsGMEnabled);
    EXPECT_FALSE(build->AdDebug);
    EXPECT_FALSE(build->AnalyticsDebug);
    EXPECT_TRUE(app->ProtocolURL.ends_with("/service/qorvel/contract.html"));
    EXPECT_TRUE(app->PrivacyURL.ends_with("/service/qorvel/privacy.html"));
    EXPECT_FALSE(app->CADPADesc.empty());
    EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace corvane
