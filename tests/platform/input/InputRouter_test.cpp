/*
 * Drives an InputRouter with Recorder receivers and compares the log they share with the exact
 * sequence of calls expected. Add puts a receiver in the chain at a priority, and the registration
 * it returns keeps it there until Reset or the end of its scope. A press walks the chain from the
 * highest priority down until a receiver returns true, and that receiver then gets the same
 * pointer's moves and up. Since the recorders of a test write to one log, a comparison shows the
 * order across receivers and also that nobody else was called.
 */
#include "platform/input/InputRouter.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Records what reached it, under its name, into a log shared by a test's receivers.
class Recorder : public InputReceiver {
public:
    // The log is held by reference, so the vector has to outlive the recorder; the tests declare
    // it first.
    Recorder(std::string name, std::vector<std::string>& log, bool takes = true)
        : name_(std::move(name)), log_(log), takes_(takes) {}

    bool OnPointerDown(const PointerEvent& event) override {
        // Logged before the answer is given, so a receiver that declines still appears in the log.
        log_.push_back(name_ + " down " + Where(event));
        if (onDown) {
            onDown();
        }
        return takes_;
    }
    void OnPointerMove(const PointerEvent& event) override {
        log_.push_back(name_ + " move " + Where(event));
    }
    void OnPointerUp(const PointerEvent& event) override { log_.push_back(name_ + " up " + Where(event)); }
    bool OnKeyPress(const KeyPress& press) override {
        log_.push_back(name_ + " key " + press.Chord());
        return takes_;
    }
    bool OnTextInput(std::string_view text) override {
        log_.push_back(name_ + " text " + std::string(text));
        return takes_;
    }

    // Runs inside OnPointerDown, while the router is still walking its chain, so a test can change
    // the registrations in the middle of a press. Left empty by default, hence the check before
    // the call.
    std::function<void()> onDown;

private:
    static std::string Where(const PointerEvent& event) {
        // The cast drops the fraction, so 1.0f is logged as 1 and not as 1.000000.
        return std::to_string(static_cast<int>(event.position.x)) + "," +
               std::to_string(static_cast<int>(event.position.y));
    }
    std::string name_;
    std::vector<std::string>& log_;
    bool takes_;
};

PointerEvent At(float x, float y, PointerId pointer = kMousePointer) {
    return PointerEvent{pointer, {x, y}};
}

TEST(InputRouter, PressGoesToHighestPriorityTakerWhichAloneGetsItsMovesAndUp) {
    std::vector<std::string> log;
    InputRouter router;
    Recorder board("board", log);
    Recorder ui("ui", log);
    auto boardRegistration = router.Add(board, 0);
    auto uiRegistration = router.Add(ui, 100);

    router.PointerDown(At(1, 2));
    router.PointerMove(At(3, 4));
    router.PointerUp(At(5, 6));

    EXPECT_EQ(log, (std::vector<std::string>{"ui down 1,2", "ui move 3,4", "ui up 5,6"}));
}

TEST(InputRouter, WhatTheTopDeclinesFallsThroughAndWhatNobodyTakesIsDropped) {
    std::vector<std::string> log;
    InputRouter router;
    Recorder ui("ui", log, /*takes=*/false);
    Recorder board("board", log);
    auto uiRegistration = router.Add(ui, 100);
    {
        // The inner block ends this registration while board itself lives on, so the second click
        // finds only ui in the chain.
        auto boardRegistration = router.Add(board, 0);
        // A click is a down followed by an up. The declining ui sees the down but not the up,
        // which belongs to board as the taker.
        router.Click(At(7, 8));
        EXPECT_EQ(log, (std::vector<std::string>{"ui down 7,8", "board down 7,8", "board up 7,8"}));
    }
    log.clear();
    router.Click(At(1, 1));
    // Nobody took the press, so no receiver holds the pointer and this move reaches no one.
    router.PointerMove(At(2, 2));
    EXPECT_EQ(log, (std::vector<std::string>{"ui down 1,1"}));
    EXPECT_FALSE(router.IsPressed(kMousePointer));
}

TEST(InputRouter, AmongEqualPrioritiesTheNewestComesFirst) {
    std::vector<std::string> log;
    InputRouter router;
    Recorder older("older", log);
    Recorder newer("newer", log);
    auto a = router.Add(older, 5);
    auto b = router.Add(newer, 5);
    router.Click(At(0, 0));
    EXPECT_EQ(log.front(), "newer down 0,0");
}

TEST(InputRouter, EachFingerKeepsItsOwnReceiver) {
    std::vector<std::string> log;
    InputRouter router;
    Recorder page("page", log);
    Recorder dialog("dialog", log);
    auto pageRegistration = router.Add(page, 10);

    router.PointerDown(At(1, 1, 1));
    auto dialogRegistration = router.Add(dialog, 20);  // opens on top while finger 1 is down
    router.PointerDown(At(2, 2, 2));
    // Finger 1 still belongs to page although dialog now has the higher priority: the receiver is
    // chosen at the press and not looked up again for the up.
    router.PointerUp(At(3, 3, 1));
    router.PointerUp(At(4, 4, 2));

    EXPECT_EQ(log,
              (std::vector<std::string>{"page down 1,1", "dialog down 2,2", "page up 3,3", "dialog up 4,4"}));
}

TEST(InputRouter, ReceiverLeavingWhilePressedLosesTheUpAndOthersStillWork) {
    std::vector<std::string> log;
    InputRouter router;
    Recorder ui("ui", log);
    Recorder board("board", log);
    auto uiRegistration = router.Add(ui, 100);
    auto boardRegistration = router.Add(board, 0);

    router.PointerDown(At(1, 1));
    // Leaves the chain while holding the mouse. The up that follows is not passed on to board,
    // which never saw the press.
    uiRegistration.Reset();
    router.PointerUp(At(2, 2));
    router.Click(At(3, 3));

    EXPECT_EQ(log, (std::vector<std::string>{"ui down 1,1", "board down 3,3", "board up 3,3"}));
    EXPECT_EQ(router.ReceiverCount(), 1u);
}

TEST(InputRouter, AReceiverMayRemoveTheNextOneWhileDeclining) {
    std::vector<std::string> log;
    InputRouter router;
    Recorder top("top", log, /*takes=*/false);
    Recorder below("below", log);
    auto topRegistration = router.Add(top, 10);
    auto belowRegistration = router.Add(below, 0);
    // Called while the router is at top. As top then declines, the router goes on to the next
    // receiver, which is no longer registered and must not be called.
    top.onDown = [&] { belowRegistration.Reset(); };

    router.Click(At(1, 1));

    EXPECT_EQ(log, (std::vector<std::string>{"top down 1,1"}));
}

TEST(InputRouter, KeysAndTextGoDownTheChainUntilTaken) {
    std::vector<std::string> log;
    InputRouter router;
    Recorder ui("ui", log, /*takes=*/false);
    Recorder field("field", log);
    auto uiRegistration = router.Add(ui, 100);
    auto fieldRegistration = router.Add(field, 50);

    EXPECT_TRUE(router.Key(*KeyPress::FromChord("ctrl+z")));
    EXPECT_TRUE(router.Text("张三"));
    // Only the declining ui is left, so Key reports false for the next press.
    fieldRegistration.Reset();
    EXPECT_FALSE(router.Key(*KeyPress::FromChord("Escape")));

    // Keys are logged as Chord writes them, so the parsed "ctrl+z" reads "ctrl+Z" here.
    EXPECT_EQ(log, (std::vector<std::string>{"ui key ctrl+Z", "field key ctrl+Z", "ui text 张三",
                                             "field text 张三", "ui key Escape"}));
}

TEST(InputRouter, RegistrationOutlivingItsRouterIsHarmless) {
    std::vector<std::string> log;
    Recorder receiver("r", log);
    // Declared outside the block so that the router is destroyed first. Active then has to turn
    // false by itself, and Reset has to do without a router.
    InputRegistration registration;
    {
        InputRouter router;
        registration = router.Add(receiver, 0);
        EXPECT_TRUE(registration.Active());
    }
    EXPECT_FALSE(registration.Active());
    registration.Reset();
}

}  // namespace
}  // namespace engine
