/*
 * Checks the static registry of named debug drawing actions. Each action appends a word to drawn_,
 * so the order and number of calls can be compared after DrawAll().
 */
#include "framework/debug/DebugSections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace corvane {
namespace {

class DebugSectionsTest : public ::testing::Test {
protected:
    // The registry is shared by the whole process, so it is emptied before each test and again
    // afterwards, when the actions would otherwise keep a pointer to a finished fixture.
    void SetUp() override { DebugSections::Clear(); }
    void TearDown() override { DebugSections::Clear(); }
    std::vector<std::string> drawn_;
    DebugSections::DrawAction Drawing(std::string what) {
        return [this, what] { drawn_.push_back(what); };
    }
};

TEST_F(DebugSectionsTest, SectionsAreDrawnInTheOrderTheyWereAdded) {
    DebugSections::Add("TimeManager", Drawing("time"));
    DebugSections::Add("AdsManager", Drawing("ads"));
    DebugSections::Add("UIManager", Drawing("ui"));
    DebugSections::DrawAll();
    EXPECT_EQ(drawn_, (std::vector<std::string>{"time", "ads", "ui"}));
    EXPECT_TRUE(DebugSections::Contains("AdsManager"));
    EXPECT_FALSE(DebugSections::Contains("GMManager"));
}

TEST_F(DebugSectionsTest, AddingANameAgainReplacesItInPlace) {
    DebugSections::Add("TimeManager", Drawing("time"));
    DebugSections::Add("UIManager", Drawing("ui"));
    // The replacement keeps the first position, so it is still drawn before "ui".
    DebugSections::Add("TimeManager", Drawing("time again"));
    ASSERT_EQ(DebugSections::All().size(), 2u);
    DebugSections::DrawAll();
    EXPECT_EQ(drawn_, (std::vector<std::string>{"time again", "ui"}));
}

TEST_F(DebugSectionsTest, ASectionAddedWhileDrawingIsDrawnFromTheNextTime) {
    DebugSections::Add("Outer", [this] {
        drawn_.push_back("outer");
        DebugSections::Add("Inner", Drawing("inner"));
    });
    // The running pass does not pick up "Inner". In the second pass "Outer" adds it again under
    // the same name, which replaces it, so it is drawn once.
    DebugSections::DrawAll();
    EXPECT_EQ(drawn_, (std::vector<std::string>{"outer"}));
    DebugSections::DrawAll();
    EXPECT_EQ(drawn_, (std::vector<std::string>{"outer", "outer", "inner"}));
}

}  // namespace
}  // namespace corvane
