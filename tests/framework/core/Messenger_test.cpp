/*
 * Checks the Messenger event bus, which keeps a list of handlers per event name, with one argument
 * type per name, and calls them within Broadcast itself. The bus is static, so each case uses its
 * own event names and removes what it added; a leftover handler would point at a local object
 * whose scope has ended. Besides the recorded calls, the cases ask MessengerInternal what is still
 * registered.
 */
#include "framework/core/Messenger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

using Internal = MessengerInternal;

// Writes each call as name:method:value, for example a:int:7, so one string shows which object
// ran, through which method and with what argument. The tests build it as {{}, "a"}, an empty call
// list followed by the name, so the order of these two fields matters.
struct Recorder {
    std::vector<std::string> calls;
    std::string name;
    void OnInt(int value) { calls.push_back(name + ":int:" + std::to_string(value)); }
    void OnOther(int value) { calls.push_back(name + ":other:" + std::to_string(value)); }
    void OnBool(bool value) { calls.push_back(name + ":bool:" + (value ? "true" : "false")); }
};

// Runs the action and returns the text of the exception it throws. Only the given type and types
// derived from it are caught; anything else escapes and fails the test. If nothing is thrown, the
// marker returned matches none of the expected messages, so the comparison fails with a readable
// result.
template <typename Exception, typename Action>
std::string MessageOf(Action action) {
    try {
        action();
    } catch (const Exception& error) {
        return error.what();
    }
    return "<no exception>";
}

TEST(Messenger, BroadcastWithoutListenersIsSilentUnlessAListenerIsRequired) {
    EXPECT_NO_THROW(Messenger<int>::Broadcast("OnNobody", 1));
    EXPECT_EQ(MessageOf<Internal::BroadcastException>(
                  [] { Messenger<int>::Broadcast("OnNobody", 1, MessengerMode::REQUIRE_LISTENER); }),
              "Broadcasting message OnNobody but no listener found.");
    // Neither broadcast may leave an entry behind: a name becomes known through a listener, not
    // through being sent.
    EXPECT_FALSE(Internal::HasEvent("OnNobody"));
}

TEST(Messenger, HandlersRunInRegistrationOrderInsideBroadcast) {
    Recorder a{{}, "a"};
    Recorder b{{}, "b"};
    Messenger<int>::AddListener("OnOrder", &a, &Recorder::OnInt);
    Messenger<int>::AddListener("OnOrder", &b, &Recorder::OnInt);
    Messenger<int>::AddListener("OnOrder", &a, &Recorder::OnOther);
    Messenger<int>::Broadcast("OnOrder", 7, MessengerMode::REQUIRE_LISTENER);
    // The handlers have already run by the time Broadcast returns, so the logs can be compared at
    // once, without running a frame.
    EXPECT_EQ(a.calls, (std::vector<std::string>{"a:int:7", "a:other:7"}));
    EXPECT_EQ(b.calls, (std::vector<std::string>{"b:int:7"}));
    Messenger<int>::RemoveListener("OnOrder", &a, &Recorder::OnInt);
    Messenger<int>::RemoveListener("OnOrder", &b, &Recorder::OnInt);
    Messenger<int>::RemoveListener("OnOrder", &a, &Recorder::OnOther);
    EXPECT_FALSE(Internal::HasEvent("OnOrder"));
}

TEST(Messenger, IdentityIsObjectAndMethod) {
    Recorder a{{}, "a"};
    Recorder b{{}, "b"};
    Messenger<int>::AddListener("OnIdentity", &a, &Recorder::OnInt);
    Messenger<int>::AddListener("OnIdentity", &b, &Recorder::OnInt);
    Messenger<int>::AddListener("OnIdentity", &a, &Recorder::OnOther);
    // Same method on another object, and another method on the same object, are other handlers.
    Messenger<int>::RemoveListener("OnIdentity", &b, &Recorder::OnInt);
    // After this removal only a's OnInt is left of the three handlers, so the broadcast reaches a
    // once and b not at all.
    Messenger<int>::RemoveListener("OnIdentity", &a, &Recorder::OnOther);
    Messenger<int>::Broadcast("OnIdentity", 1);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"a:int:1"}));
    EXPECT_TRUE(b.calls.empty());
    // Removing something never added leaves the list as it was.
    Messenger<int>::RemoveListener("OnIdentity", &b, &Recorder::OnOther);
    // The removal above had a known name and the right argument type and merely found no match, so
    // it did nothing. A name without any handlers throws instead, as
    // RemovingTheLastHandlerForgetsTheName shows.
    EXPECT_EQ(Internal::ListenerCount("OnIdentity"), 1u);
    Messenger<int>::RemoveListener("OnIdentity", &a, &Recorder::OnInt);
}

// A free function has no object to record into, so its total is kept here. The test sets it to 0
// first, so that repeated runs in one process don't add up.
int freeCalls = 0;
void FreeHandler(int value) {
    freeCalls += value;
}

TEST(Messenger, FreeFunctionsAndTokenNamedLambdasCanBeRemoved) {
    freeCalls = 0;
    int lambdaCalls = 0;
    // Only the address of owner is used. Lambdas can't be compared with each other, so this
    // address plus a number, 1 or 2, gives each one an identity for its later removal.
    const int owner = 0;
    Messenger<int>::AddListener("OnFree", &FreeHandler);
    Messenger<int>::AddListener("OnFree",
                                {CallbackIdentity::Token(&owner, 1), [&](int v) { lambdaCalls += v; }});
    Messenger<int>::AddListener("OnFree",
                                {CallbackIdentity::Token(&owner, 2), [&](int v) { lambdaCalls += 10 * v; }});
    // Removal goes by the token, so the callback itself can be null. This takes off the lambda
    // that multiplies by 10: the broadcast of 2 then adds just 2 to lambdaCalls, where keeping
    // both would give 2 + 20 = 22.
    Messenger<int>::RemoveListener("OnFree", {CallbackIdentity::Token(&owner, 2), nullptr});
    Messenger<int>::Broadcast("OnFree", 2);
    EXPECT_EQ(freeCalls, 2);
    EXPECT_EQ(lambdaCalls, 2);
    Messenger<int>::RemoveListener("OnFree", &FreeHandler);
    Messenger<int>::RemoveListener("OnFree", {CallbackIdentity::Token(&owner, 1), nullptr});
    EXPECT_FALSE(Internal::HasEvent("OnFree"));
}

// The handlers already registered fix a name's argument type, here int, until the last of them is
// removed. Adding, removing and broadcasting with bool are each refused with an exception, so a
// mismatch between sender and listener shows up at the call and isn't silently ignored.
TEST(Messenger, AddingAnotherArgumentTypeFailsAndKeepsTheFirstHandler) {
    Recorder a{{}, "a"};
    Messenger<int>::AddListener("OnMixed", &a, &Recorder::OnInt);
    EXPECT_EQ(
        MessageOf<Internal::ListenerException>(
            [&] { Messenger<bool>::AddListener("OnMixed", &a, &Recorder::OnBool); }),
        "Attempting to add listener with inconsistent signature for event type OnMixed. Current listeners "
        "have type Callback<int> and listener being added has type Callback<bool>");
    EXPECT_EQ(
        MessageOf<Internal::ListenerException>(
            [&] { Messenger<bool>::RemoveListener("OnMixed", &a, &Recorder::OnBool); }),
        "Attempting to remove listener with inconsistent signature for event type OnMixed. Current listeners "
        "have type Callback<int> and listener being removed has type Callback<bool>");
    EXPECT_EQ(MessageOf<Internal::BroadcastException>([] { Messenger<bool>::Broadcast("OnMixed", true); }),
              "Broadcasting message OnMixed but listeners have a different signature than the broadcaster.");
    // The three refused calls above changed nothing: the int handler is still registered and runs
    // exactly once.
    Messenger<int>::Broadcast("OnMixed", 3);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"a:int:3"}));
    Messenger<int>::RemoveListener("OnMixed", &a, &Recorder::OnInt);
    // Once the int handlers are gone the name is free for another type.
    Messenger<bool>::AddListener("OnMixed", &a, &Recorder::OnBool);
    Messenger<bool>::RemoveListener("OnMixed", &a, &Recorder::OnBool);
}

TEST(Messenger, RemovingTheLastHandlerForgetsTheName) {
    Recorder a{{}, "a"};
    // Expected both before the name is first used and after its last handler has gone, since the
    // bus treats the two alike. A caller whose handler may already have been removed must
    // therefore be ready for this exception.
    const std::string unknown =
        "Attempting to remove listener for type OnGone but Messenger doesn't know about this event type.";
    EXPECT_EQ(MessageOf<Internal::ListenerException>(
                  [&] { Messenger<int>::RemoveListener("OnGone", &a, &Recorder::OnInt); }),
              unknown);
    Messenger<int>::AddListener("OnGone", &a, &Recorder::OnInt);
    Messenger<int>::RemoveListener("OnGone", &a, &Recorder::OnInt);
    EXPECT_FALSE(Internal::HasEvent("OnGone"));
    EXPECT_EQ(MessageOf<Internal::ListenerException>(
                  [&] { Messenger<int>::RemoveListener("OnGone", &a, &Recorder::OnInt); }),
              unknown);
}

// The bus doesn't merge duplicates, and one removal takes off one entry. The first broadcast makes
// two calls; after a removal the second adds one more, giving three in total. Each AddListener
// therefore needs its own RemoveListener before the name is forgotten.
TEST(Messenger, TwiceRegisteredHandlerRunsTwiceAndOneRemovalLeavesOne) {
    Recorder a{{}, "a"};
    Messenger<int>::AddListener("OnTwice", &a, &Recorder::OnInt);
    Messenger<int>::AddListener("OnTwice", &a, &Recorder::OnInt);
    Messenger<int>::Broadcast("OnTwice", 1);
    EXPECT_EQ(a.calls.size(), 2u);
    Messenger<int>::RemoveListener("OnTwice", &a, &Recorder::OnInt);
    Messenger<int>::Broadcast("OnTwice", 2);
    EXPECT_EQ(a.calls.size(), 3u);
    Messenger<int>::RemoveListener("OnTwice", &a, &Recorder::OnInt);
    EXPECT_FALSE(Internal::HasEvent("OnTwice"));
}

// A handler that takes another object's handler off the same event while that event is being
// broadcast.
struct Remover {
    Recorder* victim = nullptr;
    void Handle(int) { Messenger<int>::RemoveListener("OnChange", victim, &Recorder::OnInt); }
};

TEST(Messenger, ChangesDuringABroadcastTakeEffectFromTheNextOne) {
    Recorder victim{{}, "victim"};
    Remover remover{&victim};
    Recorder late{{}, "late"};
    Messenger<int>::AddListener("OnChange", &remover, &Remover::Handle);
    Messenger<int>::AddListener("OnChange", &victim, &Recorder::OnInt);
    // Runs third and registers late's own handler. This lambda is identified by late's address
    // alone and the added handler by object and method, so they are separate entries and removing
    // one leaves the other.
    Messenger<int>::AddListener(
        "OnChange", {CallbackIdentity::Token(&late),
                     [&](int) { Messenger<int>::AddListener("OnChange", &late, &Recorder::OnInt); }});
    Messenger<int>::Broadcast("OnChange", 1);
    EXPECT_EQ(victim.calls.size(), 1u);  // removed during the broadcast, still called in it
    EXPECT_TRUE(late.calls.empty());     // added during the broadcast, not called in it
    // Must go before the next broadcast, or it would register late's handler a second time and the
    // single removal at the end would leave one behind.
    Messenger<int>::RemoveListener("OnChange", {CallbackIdentity::Token(&late), nullptr});
    // The remover runs again although the victim is already off the bus. Its removal finds no
    // match and does nothing, because the name still has other handlers.
    Messenger<int>::Broadcast("OnChange", 2);
    EXPECT_EQ(victim.calls.size(), 1u);
    EXPECT_EQ(late.calls.size(), 1u);
    Messenger<int>::RemoveListener("OnChange", &remover, &Remover::Handle);
    Messenger<int>::RemoveListener("OnChange", &late, &Recorder::OnInt);
}

TEST(Messenger, AHandlerErrorEndsTheBroadcastAndReachesTheSender) {
    Recorder after{{}, "after"};
    const int owner = 0;
    Messenger<double>::AddListener("OnThrow", {CallbackIdentity::Token(&owner),
                                               [](double) { throw std::runtime_error("handler failed"); }});
    // Registered after the throwing handler, so it would run only if the broadcast carried on past
    // the error.
    Messenger<double>::AddListener(
        "OnThrow", {CallbackIdentity::Token(&after), [&](double) { after.calls.push_back("called"); }});
    // The exception leaves Broadcast with its own type, not wrapped in a BroadcastException, and
    // the remaining handlers are skipped. A sender therefore can't assume that every listener was
    // told once a handler has thrown.
    EXPECT_THROW(Messenger<double>::Broadcast("OnThrow", 0.5), std::runtime_error);
    EXPECT_TRUE(after.calls.empty());
    // The event name outlives the throw, so both handlers still have to be removed. The second one
    // captures a local by reference and must not stay on the bus after this scope.
    Messenger<double>::RemoveListener("OnThrow", {CallbackIdentity::Token(&owner), nullptr});
    Messenger<double>::RemoveListener("OnThrow", {CallbackIdentity::Token(&after), nullptr});
}

}  // namespace
}  // namespace corvane
