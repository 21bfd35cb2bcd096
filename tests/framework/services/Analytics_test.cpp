/*
 * Follows analytics reports from AnalyticsManager to the places they can end up: the SDK lines,
 * the log, and the list of reports kept for the dump. Not each report reaches all of them, and the
 * tests pin which goes where for the SDK handler and for the dummy one. The last test covers the
 * conversion of a dictionary to a Java map, which keeps null apart from empty.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "framework/services/analytics/AnalyticsDummyHandler.h"
#include "framework/services/analytics/AnalyticsTobrinAndroidHandler.h"
#include "framework/services/android/AndroidUtils.h"
#include "platform/bridge/desktop/DesktopHashMap.h"

namespace {

using corvane::AnalyticsManager;
using corvane::AnalyticsSDK;
using corvane::AnalyticsTobrinAndroidHandler;
using servicestest::ServicesTest;

class Analytics : public ServicesTest {
protected:
    std::vector<std::string> LogLines() const { return logged; }
    std::vector<std::string> logged;
    // Declared after logged, so it is destroyed first and its callback cannot write into a vector
    // that is already gone.
    engine::ScopedLogSubscription log{
        [this](engine::LogLevel, std::string_view message) { logged.emplace_back(message); }};
};

TEST_F(Analytics, WinReachesTheSdkAsLevelFinishWithTheLevelNumberOnly) {
    AnalyticsManager::Init();
    AnalyticsManager::OnLevelWin("1", "Normal");
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["call"], "OnLevelFinish");
    EXPECT_EQ(lines[0]["levelId"], "1");
    // The scene name stops at the log; the SDK line carries the level number alone.
    EXPECT_FALSE(lines[0].contains("scene"));
    EXPECT_THAT(LogLines(), testing::Contains("OnLevelWin 1 Normal"));
}

TEST_F(Analytics, EmptyIdsAndReportsBeforeInitAreDropped) {
    // A report made before Init is not queued: it is still missing once Init has run.
    AnalyticsManager::OnLevelStart("1", "Normal");
    AnalyticsManager::Init();
    AnalyticsManager::OnLevelStart("", "Normal");
    AnalyticsManager::OnRVButtonShow("");
    EXPECT_TRUE(AnalyticsLines().empty());
    EXPECT_EQ(AnalyticsManager::ReportsJson(), nlohmann::ordered_json::array());
}

TEST_F(Analytics, DumpListsTheRunsReportsInOrder) {
    AnalyticsManager::Init();
    AnalyticsManager::OnLevelStart("3", "Signin");
    AnalyticsManager::OnRVButtonClick("RVSignin");
    AnalyticsManager::Signin(2);
    const auto dump = engine::AutomationHooks::Main().BuildDump();
    // The dump keeps all three reports in call order, including the two that the SDK does not get.
    EXPECT_EQ(dump["analytics"], nlohmann::ordered_json::parse(R"([
        {"report": "OnLevelStart", "levelId": "3", "scene": "Signin"},
        {"report": "OnRVButtonClick", "sceneId": "RVSignin"},
        {"report": "Signin", "day": 2}])"));
    EXPECT_EQ(AnalyticsLines().size(), 1u);  // reward buttons and sign-ins are not sent
}

TEST_F(Analytics, CustomEventsWithParametersGoOnlyToTheBackEndsTheSdkReaches) {
    auto& handler = *AnalyticsTobrinAndroidHandler::Instance();
    AnalyticsManager::InitWith(handler);
    // Removes lines logged during initialisation, so that the emptiness check below is about the
    // event alone.
    logged.clear();
    // For this back end the SDK handler neither sends nor logs, whereas the dummy handler further
    // down does log the same event.
    handler.OnCustomEvent("e", "k", "v", AnalyticsSDK::Umeng);
    EXPECT_TRUE(AnalyticsLines().empty());
    EXPECT_TRUE(logged.empty());

    handler.OnCustomEvent("e", "k", "v", AnalyticsSDK::Tobrin);
    handler.OnCustomEvent("f", corvane::StringDictionary{{"a", "1"}, {"b", "2"}}, AnalyticsSDK::Default);
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["params"], nlohmann::json({{"k", "v"}}));
    // Compared as text, which also fixes the order of the keys.
    EXPECT_EQ(lines[1]["params"].dump(), R"({"a":"1","b":"2"})");
    EXPECT_THAT(logged, testing::Contains("OnCustomEvent Tobrin eventId: e    Key: k    Value: v"));
    EXPECT_THAT(logged, testing::Contains(R"(OnCustomEvent Default eventId: f {"a":"1","b":"2"})"));
}

TEST_F(Analytics, DummyHandlerOnlyLogs) {
    auto& handler = *corvane::AnalyticsDummyHandler::Instance();
    AnalyticsManager::InitWith(handler);
    AnalyticsManager::OnLevelGiveUp("5", "Normal");
    handler.OnCustomEvent("e", "k", "v", AnalyticsSDK::Umeng);
    EXPECT_TRUE(AnalyticsLines().empty());
    EXPECT_THAT(logged, testing::Contains("OnLevelGiveUp 5 Normal"));
    EXPECT_THAT(logged, testing::Contains("OnCustomEvent Umeng eventId: e    Key: k    Value: v"));
}

TEST_F(Analytics, ToAndroidMapOfNoDictionaryIsNullAndOfAnEmptyOneIsEmpty) {
    // A null pointer means no map at all, while an empty dictionary still gives a real map of size
    // 0.
    EXPECT_TRUE(corvane::AndroidUtils::ToAndroidMap(nullptr).IsNull());
    const corvane::StringDictionary empty;
    engine::JavaObject map = corvane::AndroidUtils::ToAndroidMap(&empty);
    ASSERT_FALSE(map.IsNull());
    EXPECT_EQ(map.ClassName(), "java.util.HashMap");
    EXPECT_EQ(map.CallInt("size"), 0);

    // The keys are deliberately out of alphabetical order: a container that sorted them would put
    // a before z and fail the comparison.
    const corvane::StringDictionary two{{"z", "1"}, {"a", "2"}};
    const engine::JavaObject filled = corvane::AndroidUtils::ToAndroidMap(&two);
    // On the desktop the Java object is backed by a C++ peer; the cast gives null for any other
    // kind, so it is checked before use.
    const auto* entries = dynamic_cast<engine::DesktopHashMap*>(filled.Peer().get());
    ASSERT_NE(entries, nullptr);
    EXPECT_EQ(entries->Entries(), (std::vector<std::pair<std::string, std::string>>{{"z", "1"}, {"a", "2"}}));
}

}  // namespace
