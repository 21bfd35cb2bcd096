/*
 * Checks that a group of Messenger registrations comes off the bus as a unit, through RemoveAll or
 * when the group is destroyed. Handlers with different argument types share one group. The cases
 * look at both sides: the calls a listener recorded, and what the bus still holds under each event
 * name. The bus is static and outlives a test, so each case ends with its event names
 * unregistered.
 */
#include "framework/core/EventListeners.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace corvane {
namespace {

using Internal = MessengerInternal;

// Logs calls of all three argument types into one list, so a single comparison covers their order
// too. Cash is cut to a whole number to keep std::to_string's decimals out: 2.0 becomes "cash 2".
struct Listener {
    std::vector<std::string> calls;
    void OnCoins(int coins) { calls.push_back("coins " + std::to_string(coins)); }
    void OnStuck(bool stuck) { calls.push_back(stuck ? "stuck" : "free"); }
    void OnCash(double cash) { calls.push_back("cash " + std::to_string(static_cast<int>(cash))); }
};

TEST(EventListeners, EveryHandlerOfTheGroupComesOffTheBusWithIt) {
    Listener owner;
    Listener bystander;
    Messenger<int>::AddListener("OnGroupCoins", &bystander, &Listener::OnCoins);
    {
        EventListeners group;
        group.Listen("OnGroupCoins", &owner, &Listener::OnCoins);
        group.Listen("OnGroupStuck", &owner, &Listener::OnStuck);
        group.Listen("OnGroupCash", &owner, &Listener::OnCash);
        EXPECT_EQ(group.Count(), 3u);
        Messenger<int>::Broadcast("OnGroupCoins", 5);
        Messenger<bool>::Broadcast("OnGroupStuck", true);
        Messenger<double>::Broadcast("OnGroupCash", 2.0);
    }
    // The group was destroyed at the brace above. Only the bystander hears this broadcast, and the
    // bool one below finds no listener, which the default mode accepts silently.
    Messenger<int>::Broadcast("OnGroupCoins", 6);
    Messenger<bool>::Broadcast("OnGroupStuck", false);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"coins 5", "stuck", "cash 2"}));
    // Someone else's handler on the same event stays.
    EXPECT_EQ(bystander.calls, (std::vector<std::string>{"coins 5", "coins 6"}));
    EXPECT_EQ(Internal::ListenerCount("OnGroupCoins"), 1u);
    EXPECT_FALSE(Internal::HasEvent("OnGroupStuck"));
    EXPECT_FALSE(Internal::HasEvent("OnGroupCash"));
    Messenger<int>::RemoveListener("OnGroupCoins", &bystander, &Listener::OnCoins);
}

TEST(EventListeners, RemovingTwiceOrAfterSomeoneElseDidIsHarmless) {
    Listener owner;
    // The optional lets the test destroy the group at a chosen point with reset().
    std::optional<EventListeners> group(std::in_place);
    group->Listen("OnGroupTwice", &owner, &Listener::OnCoins);
    group->RemoveAll();
    EXPECT_EQ(group->Count(), 0u);
    EXPECT_FALSE(Internal::HasEvent("OnGroupTwice"));
    group->RemoveAll();

    // The handler taken off behind the group's back: the group's own removal finds nothing.
    group->Listen("OnGroupTwice", &owner, &Listener::OnCoins);
    // This takes the event's last handler, so the bus forgets the name. A plain RemoveListener
    // would throw in that state, but the group's cleanup has to get through it.
    Messenger<int>::RemoveListener("OnGroupTwice", &owner, &Listener::OnCoins);
    EXPECT_NO_THROW(group.reset());
    EXPECT_FALSE(Internal::HasEvent("OnGroupTwice"));
}

}  // namespace
}  // namespace corvane
