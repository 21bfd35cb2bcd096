/*
 * Exercises the app services around the game: the rate and consent dialogs, policy pages, remote
 * values, purchases and the opening of web pages. Most tests bind either the SDK handler or the
 * dummy one to AppManager, make a request, press buttons on the dialog it opens, then look at the
 * clock, the host's counters and the recorded addresses. AppManager, UrlOpener and the clock keep
 * process-wide state, which is why the fixture resets them around each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "framework/core/PublisherWebServer.h"
#include "framework/services/app/AppDummyHandler.h"
#include "framework/services/app/AppManager.h"
#include "framework/services/app/AppTobrinAndroidHandler.h"
#include "framework/services/app/IAPConfig.h"
#include "framework/services/app/ProtocolCanvas.h"
#include "framework/services/app/RateCanvas.h"
#include "framework/time/TimeManager.h"
#include "platform/app/UrlOpener.h"
#include "platform/ui/Button.h"

namespace {

using corvane::AppDummyHandler;
using corvane::AppManager;
using corvane::AppTobrinAndroidHandler;
using corvane::RateCanvas;
using servicestest::ServicesTest;
using ::testing::ElementsAre;

class AppServices : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        AppManager::ResetForTests();
        engine::UrlOpener::ResetForTests();
        corvane::TimeManager::Init();
    }
    void TearDown() override {
        AppManager::ResetForTests();
        engine::UrlOpener::ResetForTests();
        // A test that fails with a dialog still open would leave the clock at 0 and freeze the
        // tests after it.
        engine::Clock::SetTimeScale(1.0f);
        ServicesTest::TearDown();
    }

    static RateCanvas* OpenRateCanvas() { return engine::Scenes::FindComponent<RateCanvas>(false); }
    // The assertion returns from this helper only, so the calling test goes on even when the
    // dialog is missing.
    static void Press(const char* path) {
        engine::SceneObject* canvas = engine::Scenes::FindRoot("RateCanvas");
        ASSERT_NE(canvas, nullptr);
        canvas->Find(path)->GetComponent<engine::Button>()->Click();
    }
    // The preferences store as a later run of the game finds it.
    static void Restart() {
        // Both steps are needed: reloading refreshes the store, and clearing the caches stops the
        // settings from answering with values kept in memory.
        engine::Preferences::Reload();
        corvane::GameSettingsPrefs::ClearCaches();
    }
};

// The rate dialog holds the game still and, closed, gives back the speed the game ran at; a
// speed-up in progress must not be lost to the framework's own speed factor.
TEST_F(AppServices, ClosingTheRateDialogRestoresTheSpeedAndAsksAgainNextTime) {
    AppManager::InitWith(*AppTobrinAndroidHandler::Instance());
    // At speed 1 a dialog that simply set the clock back to 1 would pass as well; speed 2 shows
    // that the earlier value is restored.
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(speed);
        corvane::TimeManager::SetSpeed(speed);
        AppManager::RequestStoreReview();
        RateCanvas* dialog = OpenRateCanvas();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->IsOpen());
        EXPECT_EQ(engine::Clock::TimeScale(), 0.0f);
        Press("closeBtn");
        EXPECT_EQ(engine::Clock::TimeScale(), speed);
        EXPECT_FALSE(AppManager::IsStoreReviewed());
        // The closed dialog stays in the scene for a while, so its removal is checked after a
        // wait.
        Seconds(1.1);
        EXPECT_EQ(OpenRateCanvas(), nullptr);
        EXPECT_EQ(engine::Scenes::FindRoot("RateCanvas"), nullptr);
    }
    // Closing the dialog, at either speed, must not count as a visit to the store.
    EXPECT_EQ(Host().Shown().storePages, 0);
}

TEST_F(AppServices, TheStoreButtonGoesToTheStoreOnceAndNoPromptFollowsEvenAfterARestart) {
    AppManager::InitWith(*AppTobrinAndroidHandler::Instance());
    AppManager::RequestStoreReview();
    Press("marketBtn");
    EXPECT_EQ(Host().Shown().storePages, 1);
    EXPECT_TRUE(AppManager::IsStoreReviewed());
    EXPECT_EQ(engine::Clock::TimeScale(), 1.0f);
    Seconds(1.1);

    Restart();
    EXPECT_TRUE(AppManager::IsStoreReviewed());
    // The stored answer suppresses the dialog, so the store count stays at 1.
    AppManager::RequestStoreReview();
    EXPECT_EQ(OpenRateCanvas(), nullptr);
    EXPECT_EQ(Host().Shown().storePages, 1);
    EXPECT_EQ(AppManager::DumpJson()["storeReviewed"], true);
}

TEST_F(AppServices, TheStandInAlwaysAsksAndOnlyMarksTheStoreReviewed) {
    AppManager::InitWith(*AppDummyHandler::Instance());
    AppManager::RequestStoreReview();
    ASSERT_NE(OpenRateCanvas(), nullptr);
    Press("marketBtn");
    EXPECT_TRUE(AppManager::IsStoreReviewed());
    EXPECT_EQ(Host().Shown().storePages, 0);
}

TEST_F(AppServices, PolicyPagesGoToTheSdkUserCentreOrTheWebServer) {
    AppManager::InitWith(*AppTobrinAndroidHandler::Instance());
    AppManager::ShowUserProtocol();
    AppManager::ShowPrivacyPolicy();
    // The SDK has one user centre for both pages, so two requests give a count of 2 and no web
    // address.
    EXPECT_EQ(Host().Shown().userCentres, 2);
    EXPECT_TRUE(engine::UrlOpener::OpenedThisRun().empty());

    AppManager::InitWith(*AppDummyHandler::Instance());
    AppManager::ShowUserProtocol();
    engine::LaunchOptions options;
    // Set between the two requests to show that the server is looked up for each page. The
    // trailing slash must not end up doubled in the finished address.
    options.webServer = "https://policies.test:8443/";
    engine::LaunchOptions::SetCurrent(options);
    AppManager::ShowPrivacyPolicy();
    // Tests never reach a browser: the addresses are only recorded.
    EXPECT_FALSE(engine::UrlOpener::BrowserAllowed());
    EXPECT_THAT(engine::UrlOpener::OpenedThisRun(),
                ElementsAre("https://www.qorvel.example/service/qorvel/contract.html",
                            "https://policies.test:8443/service/qorvel/privacy.html"));
    EXPECT_EQ(AppManager::DumpJson()["urlsOpened"].size(), 2u);
}

TEST_F(AppServices, RemoteValuesComeFromTheSdkAndTheStandInAnswersFixedValues) {
    AppManager::InitWith(*AppTobrinAndroidHandler::Instance());
    // Off on the desktop host unless a release configuration or --remote turns it on.
    EXPECT_FALSE(AppManager::GetBool("real_name_certification_switch"));
    EXPECT_TRUE(AppTobrinAndroidHandler::Instance()->GetSwitchState("showMarket"));
    EXPECT_FALSE(AppManager::GetBool("no_such_switch"));
    EXPECT_EQ(AppTobrinAndroidHandler::Instance()->GetAppName(), "Water Sort");

    AppDummyHandler& dummy = *AppDummyHandler::Instance();
    AppManager::InitWith(dummy);
    EXPECT_TRUE(AppManager::GetBool("no_such_switch"));
    EXPECT_EQ(dummy.GetString("x"), "");
    EXPECT_EQ(dummy.GetInt("x"), 0);
    EXPECT_EQ(dummy.GetChannelName(), "Linux");

    // Takes the handler away, after which switches read as off and requests are ignored.
    AppManager::ResetForTests();
    EXPECT_FALSE(AppManager::GetBool("real_name_certification_switch"));
    AppManager::RequestStoreReview();  // no handler: nothing, and no crash
    EXPECT_EQ(OpenRateCanvas(), nullptr);
}

TEST_F(AppServices, PurchasesCompleteAtOnceWithoutBuyingAnything) {
    for (bool sdk : {true, false}) {
        SCOPED_TRACE(sdk);
        int completed = 0;
        // A generic lambda, so the same checks run against both handler types.
        auto buy = [&](auto& handler) {
            handler.PurchaseInApp("sku-1", [&] { ++completed; });
            // An empty callback has to be accepted; it adds nothing, which is why completed ends
            // at 1 after two purchases.
            handler.PurchaseInApp("sku-1", {});
            EXPECT_EQ(handler.GetPriceByKey("anything"), "$2.99");
        };
        if (sdk) {
            buy(*AppTobrinAndroidHandler::Instance());
        } else {
            buy(*AppDummyHandler::Instance());
        }
        EXPECT_EQ(completed, 1);
    }
}

TEST(IAPConfig, AllKeysAreTheItemsKeysBuiltOnceAndKept) {
    corvane::IAPConfig config =
        nlohmann::ordered_json::parse(R"({"IAPItems": [{"Id": "NoAds", "Key": "a"}, {"Key": "b"}]})")
            .get<corvane::IAPConfig>();
    // The second item has no Id in the JSON, so this value is the member's default and not
    // something carried over from the first item. The price comes from its default in the same
    // way.
    EXPECT_EQ(config.IAPItems[1].Id, "NoAds");
    EXPECT_EQ(config.IAPItems[1].DefaultPrice, "$2.99");
    EXPECT_THAT(config.AllKeys(), ElementsAre("a", "b"));
    // The first AllKeys call stored its list, so neither the renamed key nor the added item shows
    // up in later calls.
    config.IAPItems[0].Key = "changed";
    config.IAPItems.push_back({});
    EXPECT_THAT(config.AllKeys(), ElementsAre("a", "b"));

    corvane::IAPConfig empty;
    EXPECT_TRUE(empty.AllKeys().empty());
}

TEST(UrlOpener, OnlyWebPagesAreOpenedOrRecorded) {
    engine::UrlOpener::ResetForTests();
    EXPECT_TRUE(engine::UrlOpener::Open("HTTPS://example.test/a"));
    // Other schemes are refused, and so are an empty string and a web scheme with no host after
    // it. The accepted address above shows that the scheme's case does not matter and that the
    // text is recorded as given.
    for (const char* refused : {"file:///etc/passwd", "javascript:alert(1)", "", "https://", "ftp://x"}) {
        EXPECT_FALSE(engine::UrlOpener::Open(refused)) << refused;
    }
    EXPECT_THAT(engine::UrlOpener::OpenedThisRun(), ElementsAre("HTTPS://example.test/a"));
    engine::UrlOpener::ResetForTests();
}

TEST_F(AppServices, TheConsentDialogOpensTheConfiguredPagesAndRunsTheAgreementOnce) {
    // A speed other than 1, so the check after agreeing can tell a restored speed from a plain
    // reset.
    corvane::TimeManager::SetSpeed(3.0f);
    int agreed = 0;
    corvane::ProtocolCanvas* dialog = corvane::ProtocolCanvas::Show([&] { ++agreed; });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(engine::Clock::TimeScale(), 0.0f);
    engine::SceneObject& object = dialog->Object();
    for (const char* link : {"btnProtocol", "btnPrivacy"}) {
        object.Find(link)->GetComponent<engine::Button>()->Click();
    }
    EXPECT_THAT(engine::UrlOpener::OpenedThisRun(),
                ElementsAre("https://www.qorvel.example/service/qorvel/contract.html",
                            "https://www.qorvel.example/service/qorvel/privacy.html"));
    object.Find("btnAgree")->GetComponent<engine::Button>()->Click();
    // Called directly to imitate a second press while the closing dialog still exists; the
    // agreement must not run again.
    dialog->OnAgreeClick();
    EXPECT_EQ(agreed, 1);
    EXPECT_EQ(engine::Clock::TimeScale(), 3.0f);
    Seconds(2.1 * 3);
    EXPECT_EQ(engine::Scenes::FindRoot("ProtocolCanvas"), nullptr);
}

}  // namespace
