#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "platform/app/LaunchOptions.h"
#include "platform/app/automation/Script.h"
#include "platform/bridge/desktop/DesktopSdkHostConfig.h"
#include "platform/bridge/desktop/HostScriptCommands.h"

namespace {

using bridgetest::HostTest;
using testing::ElementsAre;
using testing::IsEmpty;

class DesktopHost : public HostTest {};

TEST_F(DesktopHost, RewardVideoIsReadyOnlyAfterItsLoadTime) {
    // Loading takes 1 s from the fixture's set-up: 0.9 s is 54 frames and still too early, 12 more
    // make 66 frames or 1.1 s.
    Seconds(0.9);
    EXPECT_FALSE(activity.CallStaticBool("IsRewardVideoReady"));
    Seconds(0.2);
    EXPECT_TRUE(activity.CallStaticBool("IsRewardVideoReady"));
    Host().SetAdsReady(false);
    EXPECT_FALSE(activity.CallStaticBool("IsRewardVideoReady"));
    // Showing a video while ads are not ready must do nothing, so no video is playing afterwards.
    activity.CallStatic("ShowRewardVideo", {"RVExtraStep"});
    EXPECT_FALSE(Host().IsRewardVideoPlaying());
}

TEST_F(DesktopHost, WatchedVideoCallsBackBetweenFramesOnceAndReloads) {
    auto& handler = HandlerObject();
    Seconds(1.1);
    activity.CallStatic("ShowRewardVideo", {"RVExtraStep"});
    EXPECT_TRUE(Host().IsRewardVideoPlaying());
    // A shown video uses up the loaded one, so readiness drops at once and returns only after
    // another load.
    EXPECT_FALSE(activity.CallStaticBool("IsRewardVideoReady"));
    // The video lasts 5 s. After 294 frames (4.9 s) nothing may have been called back; the next 12
    // frames carry it past the end.
    Seconds(4.9);
    EXPECT_THAT(handler.received, IsEmpty());
    Seconds(0.2);
    EXPECT_THAT(handler.received, ElementsAre("OnRewardVideoWatched"));
    EXPECT_THAT(shown, ElementsAre("video RVExtraStep", "video hidden"));
    // Five more seconds would expose a second callback for the same video, and are long enough for
    // the reload that makes the next one ready.
    Seconds(5);
    EXPECT_EQ(handler.received.size(), 1u);
    EXPECT_TRUE(activity.CallStaticBool("IsRewardVideoReady"));
}

TEST_F(DesktopHost, VideoClosedEarlyCallsNothingBack) {
    auto& handler = HandlerObject();
    Seconds(1.1);
    activity.CallStatic("ShowRewardVideo", {"RVExtraStep"});
    Seconds(2);
    Host().CloseRewardVideo();
    // Together with the 2 s before closing this goes well past the 5 s length, so a callback still
    // waiting on the old end time would show up here.
    Seconds(6);
    EXPECT_THAT(handler.received, IsEmpty());
    EXPECT_FALSE(Host().IsRewardVideoPlaying());
}

TEST_F(DesktopHost, OutcomesForAutomationNeverCallBackInsideTheShowCall) {
    auto& handler = HandlerObject();
    Seconds(1.1);
    // With a fixed outcome no video is played to the view, which is why `shown` stays empty to the
    // end of the test. The callback still waits for the next frame, so game code never sees it
    // while it is inside its own show call.
    Host().SetRewardVideoOutcome(engine::RewardVideoOutcome::WatchToEnd);
    activity.CallStatic("ShowRewardVideo", {"RVSignin"});
    EXPECT_THAT(handler.received, IsEmpty());
    Frames(1);
    EXPECT_THAT(handler.received, ElementsAre("OnRewardVideoWatched"));

    Host().SetRewardVideoOutcome(engine::RewardVideoOutcome::CloseEarly);
    // The first show used up the loaded video, so the second needs a full load time again before
    // it can be accepted.
    Seconds(1.1);
    activity.CallStatic("ShowRewardVideo", {"RVSignin"});
    Seconds(6);
    // Still the one callback from the watched video: closing early adds none, even after 6 s.
    EXPECT_EQ(handler.received.size(), 1u);
    EXPECT_THAT(shown, IsEmpty());
}

TEST_F(DesktopHost, InterstitialShowsUntilClosedOrItsTimeIsUp) {
    Seconds(1.1);
    ASSERT_TRUE(activity.CallStaticBool("IsFullScreenVideoReady"));
    activity.CallStatic("ShowFullScreenVideo", {"InterReset"});
    EXPECT_TRUE(Host().IsInterstitialShowing());
    // Interstitials last 3 s, so 186 frames (3.1 s) end this one without anybody closing it.
    Seconds(3.1);
    EXPECT_FALSE(Host().IsInterstitialShowing());
    EXPECT_THAT(shown, ElementsAre("inter InterReset", "inter hidden"));
}

TEST_F(DesktopHost, BannerIsAStripAtTheNamedEdge) {
    activity.CallStatic("ShowBanner", {"BannerMain", "Top"});
    EXPECT_EQ(Host().BannerPosition(), "Top");
    activity.CallStatic("HideBanner");
    // The position is optional and empty while no banner is up.
    EXPECT_FALSE(Host().BannerPosition());
    // An edge name the host does not know falls back to the bottom instead of being refused.
    activity.CallStatic("ShowBanner", {"BannerMain", "Middle"});
    EXPECT_EQ(Host().BannerPosition(), "Bottom");
    EXPECT_THAT(shown, ElementsAre("banner Top", "banner hidden", "banner Bottom"));
}

TEST_F(DesktopHost, AnalyticsCallsBecomeJsonLines) {
    activity.CallStatic("OnLevelStart", {"1", "Normal"});
    activity.CallStatic("OnLevelFinish", {"1"});
    activity.CallStatic("OnLevelFinish", {"1", "Normal"});  // wrong arity: dropped
    // The map stands in for a Java one and must come out as a JSON object under "params", not as
    // text.
    engine::JavaObject params = engine::JavaObject::New("java.util.HashMap");
    params.Call("put", {"k", "v"});
    activity.CallStatic("CustomEventWithParams", {"e", params});

    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["call"], "OnLevelStart");
    EXPECT_EQ(lines[0]["levelId"], "1");
    EXPECT_EQ(lines[0]["scene"], "Normal");
    EXPECT_TRUE(lines[0].contains("time"));
    EXPECT_EQ(lines[1]["call"], "OnLevelFinish");
    // Members belong to the call they describe: a finish has no scene, and none may leak in from
    // the start line before it.
    EXPECT_FALSE(lines[1].contains("scene"));
    EXPECT_EQ(lines[2]["params"], nlohmann::json({{"k", "v"}}));
}

// A desktop build played for long keeps the newest lines and the mebibyte before them, no more.
TEST_F(DesktopHost, TheAnalyticsJournalRotatesAtOneMebibyte) {
    constexpr std::size_t kMebibyte = std::size_t{1} << 20;
    const std::string line = R"({"call":"OnLevelStart","levelId":"1","scene":"Normal"})"
                             "\n";
    std::string earlier;
    // Fills the file to just under the limit. The line is 55 bytes, so the loop stops at 19064
    // lines or 1048520 bytes, leaving 56 bytes free. The line the host adds also carries a time,
    // does not fit there and forces the rotation.
    while (earlier.size() + line.size() <= kMebibyte - 8) {
        earlier += line;
    }
    // Binary mode keeps each newline one byte on every platform, and the temporary stream is
    // closed at the end of the statement, so the host finds the whole file.
    std::ofstream(folder_ / "analytics.jsonl", std::ios::binary) << earlier;

    activity.CallStatic("OnLevelStart", {"2", "Normal"});
    EXPECT_EQ(std::filesystem::file_size(folder_ / "analytics.jsonl.1"), earlier.size());
    auto lines = AnalyticsLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["levelId"], "2");
}

TEST_F(DesktopHost, RemoteValuesComeFromTheConfigurationWithTheStoreSwitchOnAndRealNamesOff) {
    EXPECT_FALSE(activity.CallStaticBool("GetBool", {"real_name_certification_switch"}));
    EXPECT_TRUE(activity.CallStaticBool("GetSwitchState", {"showMarket"}));
    // A key that is not configured gives the empty value of its getter's type: false, "", 0 or
    // 0.0.
    EXPECT_FALSE(activity.CallStaticBool("GetBool", {"unknown"}));
    EXPECT_EQ(activity.CallStaticString("GetString", {"unknown"}), "");
    EXPECT_EQ(activity.CallStaticInt("GetInt", {"unknown"}), 0);
    EXPECT_EQ(activity.CallStaticFloat("GetFloat", {"unknown"}), 0.0f);
    EXPECT_EQ(activity.CallStaticString("GetChannelName"), "desktop");
}

TEST_F(DesktopHost, ConfigurationKeepsTheSwitchesItDoesNotName) {
    auto config = nlohmann::ordered_json::parse(R"({"bools": {"other": true}, "rewardVideo": "finish"})")
                      .get<engine::DesktopSdkHostConfig>();
    // Reading merges into the defaults: naming "other" alone must not drop the built-in entries of
    // the same map.
    EXPECT_FALSE(config.bools.at("real_name_certification_switch"));
    EXPECT_TRUE(config.bools.at("other"));
    EXPECT_TRUE(config.switches.at("showMarket"));
    EXPECT_EQ(config.rewardVideo, engine::RewardVideoOutcome::WatchToEnd);
    // An outcome word outside the known set is an error, not a silent default.
    EXPECT_ANY_THROW(
        nlohmann::ordered_json::parse(R"({"rewardVideo": "skip"})").get<engine::DesktopSdkHostConfig>());
}

TEST_F(DesktopHost, RemoteValuesOfTheLaunchAnswerEveryGetterTheyFit) {
    engine::LaunchOptions options;
    options.remoteValues = {{"real_name_certification_switch", "true"},
                            {"showMarket", "false"},
                            {"count", "7"},
                            {"ratio", "0.25"},
                            {"title", "a=b"}};
    engine::LaunchOptions::SetCurrent(options);
    const engine::DesktopSdkHostConfig config = engine::DesktopSdkHostConfig::Load();
    // The options are process-wide, so they are emptied as soon as the configuration has been
    // read, before an expectation can fail.
    engine::LaunchOptions::SetCurrent({});
    EXPECT_TRUE(config.bools.at("real_name_certification_switch"));
    EXPECT_FALSE(config.switches.at("showMarket"));
    // Launch values arrive as text and go into each typed map they can be read as: "7" is an int
    // and a float, "0.25" only a float, and "a=b" stays a string with its equals sign.
    EXPECT_EQ(config.ints.at("count"), 7);
    EXPECT_EQ(config.floats.at("count"), 7.0f);
    EXPECT_EQ(config.floats.at("ratio"), 0.25f);
    EXPECT_FALSE(config.ints.contains("ratio"));
    EXPECT_EQ(config.strings.at("title"), "a=b");
    EXPECT_FALSE(config.bools.contains("title"));
}

TEST_F(DesktopHost, ExitGameEndsTheRun) {
    EXPECT_FALSE(engine::Runtime::QuitRequested());
    activity.CallStatic("ExitGame");
    EXPECT_TRUE(engine::Runtime::QuitRequested());
}

TEST_F(DesktopHost, AdsScriptCommandIsCheckedWhenReadAndSetsTheHost) {
    engine::Script script = engine::Script::Parse("ads unready finish\nads\nads skip\n");
    ASSERT_EQ(script.commands.size(), 1u);
    ASSERT_EQ(script.errors.size(), 2u);
    EXPECT_EQ(script.errors[0].line, 2);
    EXPECT_THAT(script.errors[1].message, testing::HasSubstr("'skip'"));

    const auto& ads = std::get<engine::ScriptCommand::Extension>(script.commands[0].action);
    // The fixture left ads ready and videos set to play, so both checks below see a change made by
    // this command.
    engine::ApplyAdsCommand(ads.args);
    EXPECT_FALSE(Host().AdsReady());
    EXPECT_EQ(Host().RewardVideo(), engine::RewardVideoOutcome::WatchToEnd);
}

}  // namespace
