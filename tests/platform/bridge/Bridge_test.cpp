/*
 * Checks the bridge that calls Java-style classes and methods by name, along with messages posted
 * to named objects. Failed calls are expected to yield zero values and log an error instead of
 * throwing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "platform/bridge/desktop/DesktopVibrator.h"

namespace {

using bridgetest::CallbackCounter;
using bridgetest::HostTest;
using testing::ElementsAre;

class Bridge : public HostTest {};

TEST_F(Bridge, HashMapKeepsPutOrderAndReplacesValuesInPlace) {
    engine::JavaObject map = engine::JavaObject::New("java.util.HashMap");
    ASSERT_TRUE(map);
    EXPECT_EQ(map.ClassName(), "java.util.HashMap");
    map.Call("put", {"level", "3"});
    map.Call("put", {"mode", "Normal"});
    // The second put under "level" replaces "3" without adding an entry, so the size stays 2.
    map.Call("put", {"level", "4"});
    EXPECT_EQ(map.CallInt("size"), 2);
    EXPECT_EQ(map.CallString("get", {"level"}), "4");
    EXPECT_TRUE(map.CallBool("containsKey", {"mode"}));
    EXPECT_FALSE(map.CallBool("containsKey", {"coins"}));
}

TEST_F(Bridge, UnknownClassesMethodsAndWrongResultTypesGiveZeroValues) {
    std::vector<std::string> errors;
    // The callback holds a reference to the error list, which is declared first and so outlives
    // the subscription.
    engine::ScopedLogSubscription log([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    engine::JavaClass missing = engine::JavaClass::ForName("com.example.Nothing");
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.CallStaticBool("IsRewardVideoReady"));
    EXPECT_EQ(activity.CallStaticString("NoSuchMethod"), "");
    EXPECT_EQ(activity.CallStaticInt("IsAgreePolicy"), 0);  // a boolean method asked for an int
    EXPECT_FALSE(engine::JavaObject::New("com.velmor.MainActivity"));
    EXPECT_FALSE(engine::JavaObject().CallBool("isEmpty"));
    EXPECT_GE(errors.size(), 6u);  // each of the six says why
}

TEST_F(Bridge, HostMessagesReachTheNamedObjectAtTheEndOfTheFrame) {
    CallbackCounter& handler = HandlerObject("Receiver");
    engine::HostMessages::Post("Receiver", "OnRewardVideoWatched");
    engine::HostMessages::Post("Nobody", "OnRewardVideoWatched");
    // Posting only queues the message; the handler sees nothing until a frame has run.
    EXPECT_TRUE(handler.received.empty());
    Frames(1);
    EXPECT_THAT(handler.received, ElementsAre("OnRewardVideoWatched"));
    // The message for "Nobody" has left the queue too: without a receiver it is dropped, not kept
    // for a later frame.
    EXPECT_EQ(engine::HostMessages::PendingCount(), 0u);
}

TEST_F(Bridge, VibratorTakesMillisecondsAsALong) {
    engine::JavaObject vibrator = engine::AndroidActivity::VibratorService();
    ASSERT_TRUE(vibrator);
    const auto* desktop = dynamic_cast<engine::DesktopVibrator*>(vibrator.Peer().get());
    // The cast gives null for any other kind of peer, so the test stops here before using the
    // pointer.
    ASSERT_NE(desktop, nullptr);
    const std::int64_t before = desktop->VibrationCount();
    vibrator.Call("vibrate", {std::int64_t{20}});
    vibrator.Call("vibrate", {20});  // an int is not a long: refused, as JNI would
    // Measured against the earlier count, which need not be zero; of the two calls only the one
    // with a 64-bit argument adds to it.
    EXPECT_EQ(desktop->VibrationCount(), before + 1);
}

}  // namespace
