/*
 * Plays a short shake clip by hand-picked time steps and checks which events fire, in what order,
 * and what pose results. Play starts a clip, and Advance moves the playhead and hands each event
 * it passes to the given callback. Pose then gives the interpolated channels at the new time.
 * Callbacks run inside Advance and may act on the player, so one test stops it from there.
 */
#include "platform/render/ClipPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

// The events stand out of time order and no length is given, so the clip must order them and take
// its 0.3 s from the last key or event.
AnimationClip ShakeClip(bool looping = false) {
    return AnimationClip::FromJson(nlohmann::ordered_json::parse(std::string(R"({
        "name": "Shake", "looping": )") + (looping ? "true" : "false") +
                                                                 R"(,
        "tracks": [{"channel": "rotation", "keys": [
            {"time": 0, "value": [0, 0, 0]}, {"time": 0.1, "value": [0, 0, 10]},
            {"time": 0.2, "value": [0, 0, -10]}, {"time": 0.3, "value": [0, 0, 0]}]}],
        "events": [{"time": 0.3, "callback": "VibrationEndEvent"},
                   {"time": 0.0, "callback": "Begin"},
                   {"time": 0.15, "callback": "Middle"}]
    })"));
}

// Notes the playhead at the moment each event runs, so player must be set before the first call.
struct Recorder {
    std::vector<std::pair<std::string, float>> calls;
    const ClipPlayer* player = nullptr;
    void operator()(const ClipEvent& event) { calls.emplace_back(event.callback, player->Time()); }
};

TEST(ClipPlayerTest, EventsFireOnceInOrderWhenPassed) {
    AnimationClip clip = ShakeClip();
    EXPECT_FLOAT_EQ(clip.length, 0.3f) << "length defaults to the last key or event";
    ClipPlayer player;
    Recorder recorder{{}, &player};
    player.Play(clip);
    // The event at time 0 fires on a step of no length, and a second such step must not repeat it.
    player.Advance(0.0f, recorder);
    player.Advance(0.0f, recorder);
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].first, "Begin");

    player.Advance(0.1f, recorder);
    EXPECT_EQ(recorder.calls.size(), 1u);
    player.Advance(0.1f, recorder);
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[1].first, "Middle");

    // The playhead is at 0.2 s, so this step would reach 0.7 s; it is held at 0.3 s, which still
    // counts as passing the end event.
    player.Advance(0.5f, recorder);
    ASSERT_EQ(recorder.calls.size(), 3u);
    EXPECT_EQ(recorder.calls[2].first, "VibrationEndEvent");
    EXPECT_FLOAT_EQ(recorder.calls[2].second, 0.3f) << "the playhead stops at the clip's end";
    EXPECT_FALSE(player.IsPlaying());
    player.Advance(1.0f, recorder);
    EXPECT_EQ(recorder.calls.size(), 3u);
}

TEST(ClipPlayerTest, PoseInterpolatesKeysAndHoldsTheLast) {
    AnimationClip clip = ShakeClip();
    ClipPlayer player;
    player.Play(clip);
    auto ignore = [](const ClipEvent&) {};
    // Halfway from 0 to 10 gives 5. The next step reaches 0.15 s, halfway from 10 to -10, which
    // gives 0.
    player.Advance(0.05f, ignore);
    ASSERT_TRUE(player.Pose().rotation);
    EXPECT_NEAR(player.Pose().rotation->z, 5.0f, 1e-4f);
    EXPECT_FALSE(player.Pose().position) << "channels without a track are left alone";
    player.Advance(0.1f, ignore);
    EXPECT_NEAR(player.Pose().rotation->z, 0.0f, 1e-4f);
    player.Advance(1.0f, ignore);
    EXPECT_NEAR(player.Pose().rotation->z, 0.0f, 1e-4f);
    player.Stop();
    EXPECT_FALSE(player.Pose().rotation);
}

TEST(ClipPlayerTest, LoopingClipFiresEventsEveryCycle) {
    AnimationClip clip = ShakeClip(true);
    ClipPlayer player;
    Recorder recorder{{}, &player};
    player.Play(clip);
    player.Advance(0.7f, recorder);  // two whole cycles and a third begun
    std::vector<std::string> names;
    for (const auto& call : recorder.calls) {
        names.push_back(call.first);
    }
    // The 0.7 s are 0.3 + 0.3 + 0.1. The third cycle stops short of "Middle" at 0.15 s, and each
    // end event comes before the next cycle's "Begin".
    EXPECT_EQ(names, (std::vector<std::string>{"Begin", "Middle", "VibrationEndEvent", "Begin", "Middle",
                                               "VibrationEndEvent", "Begin"}));
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_NEAR(player.Time(), 0.1f, 1e-4f);
}

TEST(ClipPlayerTest, AnEventThatStopsPlaybackEndsTheAdvance) {
    AnimationClip clip = ShakeClip(true);
    ClipPlayer player;
    int calls = 0;
    player.Play(clip);
    // Without the stop, "Middle" at 0.15 s would fire within this same step.
    player.Advance(0.2f, [&](const ClipEvent& event) {
        ++calls;
        if (event.callback == "Begin") {
            player.Stop();
        }
    });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST(ClipPlayerTest, MalformedClipsAreRefused) {
    // An unknown channel gives std::invalid_argument, while an event without a callback shows up
    // as the JSON library's own exception.
    EXPECT_THROW(AnimationClip::FromJson(
                     nlohmann::ordered_json::parse(R"({"tracks": [{"channel": "colour", "keys": []}]})")),
                 std::invalid_argument);
    EXPECT_THROW(AnimationClip::FromJson(nlohmann::ordered_json::parse(R"({"events": [{"time": 1}]})")),
                 nlohmann::json::exception);
}

}  // namespace
}  // namespace engine
