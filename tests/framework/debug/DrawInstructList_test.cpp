/*
 * Checks a DrawInstructList held by the fixture, so each test starts with an empty list and needs
 * no clearing. The recorded words in drawn show which actions DrawAll() ran and in what order.
 */
#include "framework/debug/DrawInstructList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

class DrawInstructListTest : public ::testing::Test {
protected:
    DrawInstructList::DrawAction Drawing(std::string what) {
        // The word is captured by value because the action runs long after this call has returned.
        return [this, what] { drawn.push_back(what); };
    }
    DrawInstructList list;
    std::vector<std::string> drawn;
};

TEST_F(DrawInstructListTest, SectionsAreDrawnInTheOrderTheyWereAdded) {
    list.Add("TimeManager", Drawing("time"));
    list.Add("AdsManager", Drawing("ads"));
    list.Add("UIManager", Drawing("ui"));
    list.DrawAll();
    EXPECT_EQ(drawn, (std::vector<std::string>{"time", "ads", "ui"}));
    EXPECT_TRUE(list.Contains("AdsManager"));
    EXPECT_FALSE(list.Contains("GMManager"));
}

TEST_F(DrawInstructListTest, AddingANameAgainReplacesItInPlace) {
    list.Add("TimeManager", Drawing("time"));
    list.Add("UIManager", Drawing("ui"));
    list.Add("TimeManager", Drawing("time again"));
    // Two entries after three calls to Add: the repeated name did not append a new one.
    ASSERT_EQ(list.All().size(), 2u);
    list.DrawAll();
    EXPECT_EQ(drawn, (std::vector<std::string>{"time again", "ui"}));
}

TEST_F(DrawInstructListTest, ASectionAddedWhileDrawingIsDrawnFromTheNextTime) {
    list.Add("Outer", [this] {
        drawn.push_back("outer");
        // Adds to the list while DrawAll() is going through it, which the list has to withstand.
        list.Add("Inner", Drawing("inner"));
    });
    list.DrawAll();
    EXPECT_EQ(drawn, (std::vector<std::string>{"outer"}));
    list.DrawAll();
    // The record is not cleared between passes: the first "outer" is from the first pass, the
    // other two words from the second.
    EXPECT_EQ(drawn, (std::vector<std::string>{"outer", "outer", "inner"}));
}

}  // namespace
}  // namespace corvane
