/*
 * Checks what a text label says, how it measures itself and how it is reported. A label holds
 * either a localization term with arguments, which is looked up again when the language changes,
 * or literal text, which is not. FitIn then compares the drawn text with the padded box in pixels,
 * and OnScreenTextsJson lists visible labels with an address that UiSystem can turn back into a
 * point. The language is shared by all tests in the process, so the fixture reloads localization
 * before and after each one.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/base/ConfigAssets.h"
#include "platform/core/Prefab.h"
#include "platform/loc/Loc.h"
#include "platform/ui/FontSet.h"
#include "platform/ui/OnScreenTexts.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiComponentTypes.h"

#include <string>

namespace {

using engine::Loc;
using engine::SceneObject;
using engine::TextLabel;

// Labels on the game's real localization table, in a 540 x 960 window.
class TextLabelTest : public uitest::UiTest {
protected:
    // The base fixture goes first, as it resets the runtime and sets the window size. The config
    // cache is emptied before the reload so that the reload does not work from cached tables. A
    // skip here leaves out the test body, but TearDown still runs.
    void SetUp() override {
        UiTest::SetUp();
        engine::ConfigAssets::ClearCache();
        Loc::Reload();
        if (!engine::FontSet::Game().Usable()) {
            GTEST_SKIP() << "no font that covers Chinese is installed";
        }
    }
    void TearDown() override {
        // Some tests end in English, while the others expect to start in Chinese.
        Loc::Reload();
        UiTest::TearDown();
    }

    // A label of `size` centred on `centre` under `parent`, with `text`.
    static TextLabel& MakeLabel(SceneObject& parent, const std::string& name, glm::vec2 centre,
                                glm::vec2 size, const std::string& text) {
        TextLabel& label = MakeElement(parent, name, centre, size).AddComponent<TextLabel>();
        // 20 units become 25 pixels at the fixture's scale. With wrapping off, the text stays on
        // one line and its width depends only on the text and the font size.
        label.SetFontSize(20.0f);
        label.SetWrap(false);
        label.SetText(text);
        return label;
    }
    static engine::UiBranch BranchOf(const TextLabel& label) {
        const auto branch = engine::UiTree::BranchOf(label.Object());
        // ASSERT cannot be used in a function that returns a value, so a missing branch is
        // recorded as a failure and an empty one is returned instead of reading an empty optional.
        EXPECT_TRUE(branch.has_value());
        return branch.value_or(engine::UiBranch{});
    }
};

TEST_F(TextLabelTest, ATermFollowsTheLanguageUntilLiteralTextReplacesIt) {
    SceneObject& canvas = MakeCanvas();
    TextLabel& label = MakeLabel(canvas, "lock", {100, 100}, {100, 20}, "");
    label.SetTerm("idt_NCUnLockLevel", {"10"});
    EXPECT_EQ(label.Text(), "第10关解锁");

    // Nobody sets the label again: switching the language is enough.
    ASSERT_TRUE(Loc::ChangeLanguageTo("English"));
    EXPECT_EQ(label.Text(), "Unlocks at Lv 10");
    EXPECT_EQ(label.Term(), "idt_NCUnLockLevel");

    // Literal text drops the term, which is why the switch back to Chinese below leaves it alone.
    label.SetText("00:09:59");
    EXPECT_EQ(label.Term(), "");
    ASSERT_TRUE(Loc::ChangeLanguageTo("Chinese"));
    EXPECT_EQ(label.Text(), "00:09:59");

    label.SetTerm("idt_SpeedUp");
    EXPECT_EQ(label.Text(), "加速");
    // The "10" given with the first term must not carry over to a term set without arguments.
    EXPECT_TRUE(label.TermArgs().empty());
}

TEST_F(TextLabelTest, TemplatesBindTermsWithArgumentsAndPadding) {
    engine::RegisterUiComponentTypes();
    const auto prefab = engine::PrefabTemplate::FromJson(nlohmann::ordered_json::parse(R"({
      "name": "Pill",
      "components": [
        { "type": "RectPlacement", "values": { "size": [92, 20] } },
        { "type": "TextLabel", "values": { "term": "idt_UnLockLevel", "termArgs": ["5"],
                                           "padding": [6, 1, 7, 2] } }
      ],
      "children": [
        { "name": "number", "components": [ { "type": "TextLabel", "values": { "text": "99999" } } ] },
        { "name": "written", "components": [
            { "type": "TextLabel", "values": { "term": "idt_NCUnLockLevel", "termArgs": [10] } } ] }
      ]
    })"),
                                                         "pill");
    ASSERT_NE(prefab, nullptr);
    SceneObject& pill = engine::Prefabs::Instantiate(*prefab);
    const TextLabel* label = pill.GetComponent<TextLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "第5关解锁");
    EXPECT_EQ(label->Padding(), (engine::TextPadding{6, 1, 7, 2}));
    // Padding is taken off both sides: 92 - 6 - 7 = 79 wide and 20 - 1 - 2 = 17 high.
    EXPECT_EQ(label->BoxFor({92, 20}), glm::vec2(79, 17));
    ASSERT_TRUE(Loc::ChangeLanguageTo("English"));
    EXPECT_EQ(label->Text(), "Unlocks at Lv 5");
    EXPECT_EQ(pill.Find("number")->GetComponent<TextLabel>()->Text(), "99999");
    // This argument is the number 10 in the JSON, where the pill's own is the string "5"; both
    // forms are accepted.
    EXPECT_EQ(pill.Find("written")->GetComponent<TextLabel>()->Text(), "Unlocks at Lv 10");
}

// The fit check measures what Paint draws: the text at the size best fit chose, in the box the
// padding leaves.
TEST_F(TextLabelTest, FitIsMeasuredInsideThePaddingAtTheDrawnSize) {
    SceneObject& canvas = MakeCanvas();
    TextLabel& label = MakeLabel(canvas, "caption", {200, 200}, {160, 30}, "Unlocks at Lv 10");
    const engine::TextFit roomy = label.FitIn(BranchOf(label));
    ASSERT_TRUE(roomy.Fits()) << roomy.text.x << " in " << roomy.box.x;
    // The height of 37.5 pixels is cut down to whole pixels.
    EXPECT_EQ(roomy.box, glm::vec2(200, 37));  // 160 x 30 units at 1.25 pixels a unit
    EXPECT_EQ(roomy.pixelSize, 25);

    // Padding that leaves less than the text needs: too wide at the fixed size...
    label.SetPadding({30, 0, 30, 0});
    const engine::TextFit squeezed = label.FitIn(BranchOf(label));
    // 160 - 30 - 30 = 100 units, or 125 pixels; the height has no padding and stays.
    EXPECT_EQ(squeezed.box, glm::vec2(125, 37));
    EXPECT_FALSE(squeezed.Fits());
    // Without best fit only the box changes, so the text is as wide as before.
    EXPECT_EQ(squeezed.text.x, roomy.text.x);

    // ...until best fit may shrink it into the padded box.
    label.SetBestFit(true);
    label.SetMinFontSize(10.0f);
    const engine::TextFit shrunk = label.FitIn(BranchOf(label));
    EXPECT_TRUE(shrunk.Fits()) << shrunk.text.x << " in " << shrunk.box.x;
    EXPECT_LT(shrunk.pixelSize, roomy.pixelSize);

    // Too long even at the smallest size allowed: drawn at that size and reported as not fitting.
    label.SetText("Unlocks at Level 10 and not a level sooner");
    const engine::TextFit overflow = label.FitIn(BranchOf(label));
    // The minimum of 10 units is 12.5 pixels, which comes out as 13.
    EXPECT_EQ(overflow.pixelSize, 13);
    EXPECT_FALSE(overflow.Fits());
}

TEST_F(TextLabelTest, OnScreenTextsListWhatIsShownWithAClickAddressThatFindsIt) {
    SceneObject& root = MakeCanvas("RootCanvas");
    SceneObject& page = MakeFullScreen(root, "Main");
    // With a canvas of its own the page starts the addresses of its labels: they begin with
    // "Main", not "RootCanvas".
    page.AddComponent<engine::Canvas>();
    SceneObject& button = MakeElement(page, "btnUndo", {216, 100}, {80, 80});
    MakeLabel(button, "undoCaption", {40, 0}, {84, 24}, "Undo");
    MakeLabel(page, "tooLong", {216, 300}, {40, 24}, "Unlocks at Level 10");
    // This label and the next three must stay out of the list: one inactive, one fully faded, one
    // without text, and one that spans x from -140 to -60, wholly left of the window.
    MakeLabel(page, "hidden", {216, 400}, {80, 24}, "hidden").Object().SetActive(false);
    MakeLabel(page, "faded", {216, 450}, {80, 24}, "faded").SetAlpha(0.0f);
    MakeLabel(page, "empty", {216, 500}, {80, 24}, "");
    MakeLabel(page, "offScreen", {-100, 500}, {80, 24}, "gone");

    SceneObject& overlay = MakeCanvas("SdkHostOverlay");
    overlay.GetComponent<engine::Canvas>()->SetSortingOrder(50);
    MakeFullScreen(overlay, "rewardVideo");
    MakeLabel(*overlay.Find("rewardVideo"), "title", {216, 600}, {300, 40}, "Rewarded Video Ad");

    const nlohmann::ordered_json texts = engine::OnScreenTextsJson();
    ASSERT_EQ(texts.size(), 3u) << texts.dump(2);
    // The whole entry is compared, and for ordered_json the order of the keys counts as well.
    EXPECT_EQ(texts[0], (nlohmann::ordered_json{
                            {"click", "Main/btnUndo/undoCaption"}, {"text", "Undo"}, {"fits", true}}));
    EXPECT_EQ(texts[1]["click"], "Main/tooLong");
    EXPECT_EQ(texts[1]["fits"], false);
    EXPECT_EQ(texts[2]["click"], "SdkHostOverlay/rewardVideo/title");

    // Each address is split at its first slash into a canvas name and a path below it. The point
    // found from these must be the centre of the very object that the address names.
    for (const auto& text : texts) {
        const std::string address = text["click"];
        const std::size_t slash = address.find('/');
        const auto located =
            engine::UiSystem::LocateElement(address.substr(0, slash), address.substr(slash + 1));
        ASSERT_TRUE(located.has_value()) << address;
        // 5 and 15 are the lengths of "Main/" and "SdkHostOverlay/", as Find takes a path below
        // the object it is called on.
        const SceneObject* object =
            address.starts_with("Main/") ? page.Find(address.substr(5)) : overlay.Find(address.substr(15));
        ASSERT_NE(object, nullptr) << address;
        EXPECT_EQ(*located, engine::UiTree::BranchOf(*object)->ScreenRect().Center()) << address;
    }
}

}  // namespace
