/*
 * Tests how Loc turns terms into texts: lookup in the current language, switching and reloading,
 * filling numbered places, and what shows when a text, a language or the whole table is missing.
 * Loc is used through static calls, so its language and table carry over between tests, and
 * LocTest resets both around each one. Tests directly on LocTest read the table under the usual
 * asset roots, while LocFixtureTableTest points the roots at a temporary folder. LogCapture lets a
 * test count the warnings that go with a fallback.
 */
#include "platform/loc/Loc.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/AssetRoots.h"
#include "platform/base/ConfigAssets.h"
#include "platform/base/Log.h"
#include "platform/loc/LocalizationTable.h"
#include "platform/loc/TermFormat.h"

#include <regex>
#include <set>

namespace {

using engine::Loc;

// Collects the warnings and errors logged while it lives.
class LogCapture {
public:
    // The callback holds this, so the object has to stay where it was built.
    LogCapture()
        : subscription_([this](engine::LogLevel level, std::string_view message) {
              if (level != engine::LogLevel::Info) {
                  lines.emplace_back(message);
              }
          }) {}
    // Declared before subscription_: members are built in order and destroyed in reverse, so the
    // vector exists for as long as the callback can run.
    std::vector<std::string> lines;

private:
    engine::ScopedLogSubscription subscription_;
};

class LocTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cache is cleared first, so that what Loc reads after the reload comes from the file
        // and not from a table an earlier test loaded. The tests count on Chinese being current
        // afterwards.
        engine::ConfigAssets::ClearCache();
        Loc::Reload();
    }
    void TearDown() override {
        engine::ConfigAssets::ClearCache();
        Loc::Reload();
    }
};

struct LookUp {
    const char* language;
    const char* term;
    const char* text;
};

TEST_F(LocTest, LooksTermsUpInTheCurrentLanguageStartingWithChinese) {
    EXPECT_EQ(Loc::CurrentLanguage(), "Chinese");
    const LookUp lookUps[] = {
        {"Chinese", "idt_SpeedUp", "加速"},
        {"English", "idt_SpeedUp", "Speed Up"},
        {"Chinese", "idt_RMB", "元"},
        {"English", "idt_Lock", "Locked"},
        {"Chinese", "idt_ChallengeLevel", "每日挑战"},
        {"English", "idt_gameplay_level", "Level "},
    };
    for (const LookUp& lookUp : lookUps) {
        // A refused switch would keep the previous language and make the text checks below
        // misleading, so the test stops here.
        ASSERT_TRUE(Loc::ChangeLanguageTo(lookUp.language));
        EXPECT_EQ(Loc::Get(lookUp.term), lookUp.text) << lookUp.language << " " << lookUp.term;
    }
    // The coin hint is built as first part + number + second part, with no separators added.
    ASSERT_TRUE(Loc::ChangeLanguageTo("English"));
    // The spaces around the number have to be part of the two texts themselves.
    EXPECT_EQ(Loc::Get("idt_CoinSuggest1") + "300" + Loc::Get("idt_CoinSuggest2"),
              "Just 300 more coins to unlock a new look in the shop!");
}

TEST_F(LocTest, MissingTermShowsItselfAndWarnsOncePerTerm) {
    LogCapture log;
    EXPECT_EQ(Loc::Get("idt_NoSuchTerm"), "idt_NoSuchTerm");
    EXPECT_EQ(Loc::Get("idt_NoSuchTerm"), "idt_NoSuchTerm");
    EXPECT_EQ(Loc::Get("idt_OtherMissing"), "idt_OtherMissing");
    // Three lookups of two different terms give two warnings: the repeated lookup is silent.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("idt_NoSuchTerm"), std::string::npos);
    EXPECT_FALSE(Loc::Has("idt_NoSuchTerm"));
}

TEST_F(LocTest, UnknownLanguageKeepsTheCurrentOneWithAWarning) {
    ASSERT_TRUE(Loc::ChangeLanguageTo("English"));
    // Capturing starts after the valid switch, so the one line counted below belongs to the
    // refused language.
    LogCapture log;
    EXPECT_FALSE(Loc::ChangeLanguageTo("Klingon"));
    EXPECT_EQ(Loc::CurrentLanguage(), "English");
    EXPECT_EQ(Loc::Get("idt_SpeedUp"), "Speed Up");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Klingon"), std::string::npos);
}

// Every term the game's code looks up, in every language it ships.
TEST_F(LocTest, EveryTermTheGameUsesHasTextInBothLanguages) {
    // The list is kept by hand: a term newly used in code is covered only once it is added here.
    const std::vector<std::string> required = {
        "idt_Pour",
        "idt_tip1",
        "idt_tip2",
        "idt_SpeedUp",
        "idt_CoinSuggest1",
        "idt_CoinSuggest2",
        "idt_RMB",
        "idt_ChallengeLevel",
        "idt_UnLockLevel",
        "idt_NormalChallenge",
        "idt_NCUnLockLevel",
        "idt_BottleReward",
        "idt_UndoReward",
        "idt_gameplay_level",
        "idt_Lock",
        "idt_challenage_challenage",
        "idt_NowIsLocked",
        "idt_ChallengeOnceMore",
        "idt_Timelimitedchallenge",
        "idt_Numberofsteps",
        "idt_Bottlechallenge",
        "idt_WithdrawRecordStatus0",
        "idt_WithdrawRecordStatus1",
        "idt_WithdrawRecordStatus2",
        "idt_WithdrawRecordStatus3",
        "idt_WithdrawRecordStatus4",
        "idt_WithdrawRecordStatus5",
        "idt_WithdrawRecordStatus6",
    };
    LogCapture log;
    for (const char* language : {"Chinese", "English"}) {
        ASSERT_TRUE(Loc::ChangeLanguageTo(language));
        for (const std::string& term : required) {
            EXPECT_TRUE(Loc::Has(term)) << language << " " << term;
            const std::string text = Loc::Get(term);
            EXPECT_FALSE(text.empty()) << language << " " << term;
            // Get answers with the term itself when there is no text, so equality would mean that
            // the fallback was used.
            EXPECT_NE(text, term) << language << " " << term;
        }
    }
    EXPECT_TRUE(log.lines.empty());
}

// Every term of the shipped table reads as something in every language it lists, with the same
// numbered places, so no language drops the number a page fills in.
TEST_F(LocTest, EveryTermOfTheTableIsTranslatedIntoEveryLanguageWithTheSamePlaces) {
    // Loaded directly and not through Loc, so that the test can walk the terms and languages of
    // the table itself.
    const auto table = engine::ConfigAssets::Load<engine::LocalizationTable>("Localization");
    ASSERT_NE(table, nullptr);
    // With a single language there would be nothing to compare the places against.
    ASSERT_GE(table->languages.size(), 2u);
    const std::regex place(R"(\{[0-9]+\})");
    // Collects the distinct places of a text. As a set it ignores order and repeats: "{1} of {0}"
    // and "{0}: {1}, {0}" both give {0} and {1}, since languages may order them differently.
    const auto placesOf = [&](const std::string& text) {
        std::set<std::string> places;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), place); it != std::sregex_iterator();
             ++it) {
            places.insert(it->str());
        }
        return places;
    };
    for (const auto& [term, texts] : table->terms) {
        EXPECT_TRUE(term.starts_with("idt_")) << term;
        // Empty for the first language, which has nothing to be compared with. After that each
        // language is compared with the one before it, which makes them all equal if every check
        // passes.
        std::optional<std::set<std::string>> places;
        for (const std::string& language : table->languages) {
            const auto text = table->Find(term, language);
            // Has to stop the test on failure, because text is dereferenced below.
            ASSERT_TRUE(text.has_value()) << term << " has no " << language << " text";
            EXPECT_FALSE(text->empty()) << term << " in " << language;
            const auto found = placesOf(std::string(*text));
            if (places) {
                EXPECT_EQ(found, *places) << term << " in " << language;
            }
            places = found;
        }
    }
}

TEST_F(LocTest, FormatFillsTheNumberedPlacesInTheCurrentLanguage) {
    const std::vector<std::string> level{"10"};
    EXPECT_EQ(Loc::Format("idt_NCUnLockLevel", level), "第10关解锁");
    ASSERT_TRUE(Loc::ChangeLanguageTo("English"));
    EXPECT_EQ(Loc::Format("idt_NCUnLockLevel", level), "Unlocks at Lv 10");
    // This text has no numbered place, so the argument goes unused and is no error.
    EXPECT_EQ(Loc::Format("idt_SpeedUp", level), "Speed Up");
}

TEST(TermFormat, FillsEachNumberedPlaceAndLeavesTheRestAsWritten) {
    struct Case {
        const char* pattern;
        std::vector<std::string> args;
        const char* filled;
    };
    // Numbers count from zero: in "{1} of {0}" with 10 and 3, {1} becomes 3 and {0} becomes 10.
    // Doubled braces are no escape: in "{{0}}" the inner place is filled and the outer braces are
    // kept.
    const Case cases[] = {
        {"第{0}关解锁", {"5"}, "第5关解锁"},
        {"{1} of {0}", {"10", "3"}, "3 of 10"},
        {"{0}-{0}", {"7"}, "7-7"},
        {"Level {0}", {}, "Level {0}"},        // no argument: the gap shows
        {"{2} left", {"a", "b"}, "{2} left"},  // beyond the arguments
        {"{x} {} {0", {"1"}, "{x} {} {0"},     // not a numbered place
        {"{{0}}", {"1"}, "{1}"},
        {"", {"1"}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::FillPlaceholders(c.pattern, c.args), c.filled) << c.pattern;
    }
}

// What shows a term remakes its text when the revision moves: at a real switch of language and
// at a reload, not when the language asked for is the one already set.
TEST_F(LocTest, TheRevisionMovesWhenATermMayReadDifferently) {
    // Only equality of revisions is checked, so neither the starting value nor the size of a step
    // is fixed.
    const std::uint64_t start = Loc::Revision();
    ASSERT_TRUE(Loc::ChangeLanguageTo("Chinese"));
    EXPECT_EQ(Loc::Revision(), start);
    ASSERT_TRUE(Loc::ChangeLanguageTo("English"));
    const std::uint64_t english = Loc::Revision();
    EXPECT_NE(english, start);
    // A refused switch changes no text and must leave the revision alone.
    EXPECT_FALSE(Loc::ChangeLanguageTo("Klingon"));
    EXPECT_EQ(Loc::Revision(), english);
    Loc::Reload();
    EXPECT_NE(Loc::Revision(), english);
}

// Runs Loc against a table the test writes itself, or against none at all.
class LocFixtureTableTest : public LocTest {
protected:
    void SetUp() override {
        root_ = testsupport::UniqueTempFolder("loc_test");
        std::filesystem::create_directories(root_);
        // The roots are shared by the whole process, so they are saved here before being replaced
        // and put back in TearDown.
        saved_ = engine::AssetRoots::Get();
        engine::AssetRoots::Set({root_});
        // Comes last, so that the cache is cleared and Loc reloaded with the new roots already in
        // place.
        LocTest::SetUp();
    }
    void TearDown() override {
        // Restored before the base TearDown, whose reload must find the usual roots again and not
        // the removed folder.
        engine::AssetRoots::Set(saved_);
        std::filesystem::remove_all(root_);
        LocTest::TearDown();
    }
    // The temporary stream closes at the end of the statement, so the file is complete on return.
    // Call it before the first lookup: SetUp reloaded when no table was there.
    void WriteTable(const std::string& json) { std::ofstream(root_ / "Localization.json") << json; }

    std::filesystem::path root_;
    std::vector<std::filesystem::path> saved_;
};

TEST_F(LocFixtureTableTest, TranslationMissingInOneLanguageFallsBackToTheTerm) {
    WriteTable(R"({"languages": ["Chinese", "English"],
                   "terms": {"idt_Only": {"Chinese": "只有中文"}}})");
    EXPECT_EQ(Loc::Get("idt_Only"), "只有中文");
    ASSERT_TRUE(Loc::ChangeLanguageTo("English"));
    LogCapture log;
    // The term exists and English is listed, but the pair has no text. The Chinese text is not
    // used in its place.
    EXPECT_EQ(Loc::Get("idt_Only"), "idt_Only");
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(LocFixtureTableTest, WithoutATableEveryTextShowsItsTerm) {
    LogCapture log;
    EXPECT_EQ(Loc::Get("idt_SpeedUp"), "idt_SpeedUp");
    // Without a table no language is listed, so even English is refused and Chinese stays.
    EXPECT_FALSE(Loc::ChangeLanguageTo("English"));
    EXPECT_EQ(Loc::CurrentLanguage(), "Chinese");
    EXPECT_FALSE(log.lines.empty());
}

}  // namespace
