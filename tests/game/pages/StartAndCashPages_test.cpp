/*
 * Checks how cash amounts are written and drives the tester pages through their real prefabs and
 * page configuration. Page and row state is mostly read back through DumpJson, so the checks see
 * what a page reports rather than its members. Tests advance time with Frames: the pulse test
 * hooks the tween update into the frame phase itself, and the list test runs a frame after each
 * change before it looks at the entries. TestPageTest builds on the shared fixture with an opener
 * and default-made rules.
 */
#include <gtest/gtest.h>

#include <string>

#include "PagesFixture.h"
#include "game/pages/CashText.h"
#include "game/pages/RecordContentField.h"
#include "game/pages/RecordPage.h"
#include "game/pages/SplashPage.h"
#include "game/pages/StartPage.h"
#include "game/pages/TestPage.h"
#include "game/pages/TesterCommands.h"
#include "game/pages/TipsPage.h"
#include "platform/base/Log.h"
#include "platform/core/FrameSystems.h"
#include "platform/tween/Tweens.h"

namespace pagestest {
namespace {

using Json = nlohmann::ordered_json;

class StartAndCashPagesTest : public PagesTest {
protected:
    // Looked up at each call instead of stored, so the expected suffix follows the language
    // selected at that moment.
    static std::string Rmb() { return engine::Loc::Get("idt_RMB"); }
};

TEST_F(StartAndCashPagesTest, CashIsShownInCentsRoundedHalfToEven) {
    struct Case {
        double cash;
        std::string shown;
    };
    // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 cents go to the even 12,
    // 37.5 to the even 38. The other rows pin that trailing zeros are dropped and that -0.001
    // shows no minus sign.
    for (const Case& c :
         {Case{0.125, "0.12"}, Case{0.375, "0.38"}, Case{3, "3"}, Case{12.5, "12.5"}, Case{0.35, "0.35"},
          Case{0.004, "0"}, Case{-0.001, "0"}, Case{99999.99, "99999.99"}}) {
        EXPECT_EQ(game::CashText(c.cash), c.shown + Rmb()) << c.cash;
    }
    ASSERT_TRUE(engine::Loc::ChangeLanguageTo("English"));
    // Spelled out instead of built with Rmb(), so a changed English term is noticed here.
    EXPECT_EQ(game::CashText(0.125), "0.12 CNY");
}

TEST_F(StartAndCashPagesTest, ARecordRowShowsAmountTimeAndStatusAndKeepsTheStatusOfAnUnknownOne) {
    engine::SceneObject* made = engine::Prefabs::Instantiate("Pages/Parts/RecordContentField");
    ASSERT_NE(made, nullptr);
    auto* row = made->GetComponent<game::RecordContentField>();
    ASSERT_NE(row, nullptr);

    row->UpdateItem(0.125, "2026-12-25 10:00", 2);
    const Json first = row->DumpJson();
    EXPECT_EQ(first["cash"], "0.12" + Rmb());
    EXPECT_EQ(first["time"], "2026-12-25 10:00");
    EXPECT_EQ(first["state"], engine::Loc::Get("idt_WithdrawRecordStatus2"));
    // Guards the comparison above: two failed lookups that both gave back the key would also be
    // equal.
    EXPECT_NE(engine::Loc::Get("idt_WithdrawRecordStatus2"), "idt_WithdrawRecordStatus2");

    // The same row is written again, so amount and time must change while the status text stays
    // the one left by status 2.
    for (int status : {7, -1}) {
        row->UpdateItem(3, "yesterday", status);
        const Json later = row->DumpJson();
        EXPECT_EQ(later["cash"], "3" + Rmb());
        EXPECT_EQ(later["time"], "yesterday");
        EXPECT_EQ(later["state"], first["state"]) << status;
    }
}

// The start button grows to 1.4 times its size in one second and shrinks back in the next, on
// real time: a paused game does not stop it.
TEST_F(StartAndCashPagesTest, TheStartButtonPulsesOnRealTime) {
    // Both deltas are passed on. With the time scale at 0 the scaled one stands still, so the
    // pulse can advance only by the unscaled one.
    const engine::FrameHook tweens = engine::FrameSystems::Add(engine::FramePhase::Frame, [] {
        engine::Tweens::Update(static_cast<float>(engine::Clock::DeltaTime()),
                               static_cast<float>(engine::Clock::UnscaledDeltaTime()));
    });
    auto* page = corvane::UIManager::Open<game::StartPage>(UiConfig().Start);
    ASSERT_NE(page, nullptr);
    engine::Clock::SetTimeScale(0.0f);
    auto scale = [&] { return page->DumpJson()["startScale"].get<float>(); };
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // Sixty frames make one second: frame 30 is midway up, 60 the peak, 120 back at normal size,
    // and 180 the next peak, which proves that the pulse repeats.
    Frames(30);
    EXPECT_GT(scale(), 1.1f);
    EXPECT_LT(scale(), 1.4f);
    Frames(30);
    EXPECT_NEAR(scale(), 1.4f, 0.01f);
    Frames(60);
    EXPECT_NEAR(scale(), 1.0f, 0.01f);
    Frames(60);
    EXPECT_NEAR(scale(), 1.4f, 0.01f);
}

// Gives each page class a plain function of one signature, so the case table can hold the class
// check as a pointer.
template <typename Page>
bool IsA(const corvane::UIBasePage* page) {
    return dynamic_cast<const Page*>(page) != nullptr;
}

// Each tester page opens from the shipped page configuration as its own class, and its template
// has every element the page binds: nothing is logged as an error.
TEST_F(StartAndCashPagesTest, EveryTesterPageOpensFromItsTemplateWithEveryElement) {
    std::vector<std::string> errors;
    // Subscribed before the first page opens, so errors logged while a template loads and binds
    // are caught as well.
    const auto subscription = engine::Log::Subscribe([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    struct Case {
        std::string_view field;
        bool (*isItsClass)(const corvane::UIBasePage*);
    };
    for (const Case& c : {Case{"Start", IsA<game::StartPage>}, Case{"Splash", IsA<game::SplashPage>},
                          Case{"Tips", IsA<game::TipsPage>}, Case{"Record", IsA<game::RecordPage>},
                          Case{"Test", IsA<game::TestPage>}}) {
        EXPECT_TRUE(game::OpenPageByField(c.field)) << c.field;
        const auto& pages = corvane::UIManager::Pages();
        const auto found = pages.find(c.field);
        ASSERT_NE(found, pages.end()) << c.field;
        auto* page = dynamic_cast<corvane::TemplatePage*>(found->second.Get());
        ASSERT_NE(page, nullptr) << c.field;
        EXPECT_FALSE(page->DumpJson().empty()) << c.field;
        EXPECT_TRUE(c.isItsClass(page)) << c.field;
    }
    Frames(2);
    // The callback writes to a local vector by reference, so it is removed before that vector
    // goes.
    engine::Log::Unsubscribe(subscription);
    // The message is evaluated only when the check fails, so front() is not reached with an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

class TestPageTest : public StartAndCashPagesTest {
protected:
    game::TestPage& Open() {
        auto* page = corvane::UIManager::Open<game::TestPage>(UiConfig().Test);
        EXPECT_NE(page, nullptr);
        return *page;
    }
    // The rules are default-made, as only their number matters to the list.
    static std::vector<game::CashRuleData> Rules(int count) { return std::vector<game::CashRuleData>(count); }
};

// Listing the rules again replaces the entries instead of adding a second set, and every entry
// reports its own index once.
TEST_F(TestPageTest, ListingAgainReplacesTheEntries) {
    game::TestPage& page = Open();
    page.UpdateItems(Rules(4));
    Frames(1);
    // Fewer rules than before tell replacing apart from appending, which would give 7 entries, and
    // from overwriting in place, which would leave 4.
    page.UpdateItems(Rules(3));
    Frames(1);
    const Json dump = page.DumpJson();
    EXPECT_EQ(dump["itemCount"], 3);
    ASSERT_EQ(dump["testItems"].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(dump["testItems"][i]["index"], i);
        EXPECT_EQ(dump["testItems"][i]["withdrawListeners"], 1);
    }
    engine::SceneObject* list = page.Object().Find("testList/testItems");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ChildCount(), 3u);

    // Runs the click event of the third entry. The page must record index 2 exactly once, which a
    // listener left from the first listing would break.
    page.TestItems()[2]->Object().Find("withdrawBtn")->GetComponent<engine::Button>()->WhenClicked().Run();
    EXPECT_EQ(page.DumpJson()["withdrawClicks"], Json::array({2}));

    page.UpdateItems({});
    Frames(1);
    EXPECT_EQ(page.DumpJson()["itemCount"], 0);
    EXPECT_EQ(list->ChildCount(), 0u);
}

}  // namespace
}  // namespace pagestest
