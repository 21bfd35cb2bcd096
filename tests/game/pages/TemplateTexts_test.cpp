// Every text of every template, in every language of the localization table, at the window sizes
// players use: it comes from the table (or is a number), and it fits the box it is drawn in.
//
// The templates are loaded by the real prefab loader with the engine's components only, so no
// page code runs: what is checked is what the template itself shows, plus the longest texts the
// pages write into its labels while the game runs.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/ConfigAssets.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/loc/Loc.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/FontSet.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UiComponentTypes.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

namespace {

namespace fs = std::filesystem;
using engine::Loc;
using engine::SceneObject;
using engine::TextLabel;

// Templates are read from the source tree, while pictures are written below the build tree, so a
// run leaves the assets untouched.
const fs::path kResources = fs::path(WATERSORT_SOURCE_DIR) / "assets/Resources";
const fs::path kOutput = fs::path(WATERSORT_BINARY_DIR) / "test-output/game/pages/templates";

// The reference phone, the two sizes testers play at, a tall phone and a tablet.
const glm::ivec2 kWindowSizes[] = {{432, 768}, {540, 960}, {1080, 1920}, {1080, 2340}, {768, 1024}};

// Every object tree under the resources that has a text label, by resource path ("Pages/Main").
std::vector<std::string> TemplatesWithTexts() {
    // The list becomes the parameters of the suite, so it is built before any fixture is set up
    // and relies on nothing but the file system and the JSON parser.
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(kResources)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::ifstream file(entry.path());
        // With exceptions turned off, a file that does not parse gives a discarded value. That is
        // not an object, so the file is passed over.
        const auto json = nlohmann::ordered_json::parse(file, nullptr, false);
        // A name together with components or children tells an object tree from the other JSON
        // files in the folder.
        const bool tree = json.is_object() && json.contains("name") &&
                          (json.contains("components") || json.contains("children"));
        // dump() without an indent writes no spaces, so this search works however the file itself
        // is laid out, and it finds labels at any depth.
        if (tree && json.dump().find(R"("type":"TextLabel")") != std::string::npos) {
            // The path is made relative, loses its extension and gets forward slashes, so
            // Pages/Main.json becomes "Pages/Main", the form the prefab loader takes.
            found.push_back(fs::relative(entry.path(), kResources).replace_extension().generic_string());
        }
    }
    // Directory iteration has no defined order; sorting keeps the order of the test cases stable.
    std::sort(found.begin(), found.end());
    return found;
}

// Texts the game's code writes into template labels while it runs, as long as they get.
struct RuntimeText {
    const char* resourcePath;
    // The label's path below the template root, as Find takes it.
    const char* path;
    // A function rather than a string, because localized texts must be looked up after the test
    // has switched the language.
    std::function<void(TextLabel&)> write;
};

// The text is captured by copy, so the returned function does not depend on the argument's
// lifetime.
std::function<void(TextLabel&)> Literal(std::string text) {
    return [text](TextLabel& label) { label.SetText(text); };
}

const std::vector<RuntimeText>& RuntimeTexts() {
    // Built once, on the first call; the functions inside run again for each language and window
    // size.
    static const std::vector<RuntimeText> texts = {
        {"Pages/Main", "coinPanel/textCoin", Literal("99999")},
        {"Pages/Main", "cashPanel/textCashPool",
         [](TextLabel& label) { label.SetText("9999.99" + Loc::Get("idt_RMB")); }},
        {"Pages/Main", "levelTitle/textLevel", Literal(" 9999 ")},
        {"Pages/Main", "btnSpeedUp/timeText", Literal("00:59:59")},
        {"Pages/Main", "challengeTitle/textChallengeTimeClock", Literal("23:59:59")},
        {"Pages/Main", "challengeTitle/textChallengeStepsCount", Literal("-99")},
        {"Pages/Main", "btnUndo/undoTimesBadge/textUndoTimes", Literal("999")},
        // The guide's texts after the first tap and for either refusal.
        {"Pages/Main", "guide/firstLevelGuide", [](TextLabel& label) { label.SetTerm("idt_Pour"); }},
        {"Pages/Main", "guide/guideText", [](TextLabel& label) { label.SetTerm("idt_tip2"); }},
        {"NotificationToast", "panel/title", [](TextLabel& label) { label.SetTerm("idt_Notify3Title"); }},
        {"NotificationToast", "panel/text", [](TextLabel& label) { label.SetTerm("idt_Notify2Desc"); }},
        {"Pages/Settle", "balance/coinText", Literal("99999")},
        {"Pages/ExtraBottle", "ownedBadge/ownedText", Literal("×999")},
        {"Pages/SpeedUp", "timePanel/timeText", Literal("99:59:59")},
        {"Pages/Settle", "rewardPanel/coinAmountText", Literal("+9999")},
        {"Pages/Settle", "suggestText",
         [](TextLabel& label) {
             // The amount stands between two localized pieces, so the full width is known only
             // once they are joined in the current language.
             label.SetText(Loc::Get("idt_CoinSuggest1") + "99999" + Loc::Get("idt_CoinSuggest2"));
         }},
        {"Pages/Shop", "coinPanel/coinCount", Literal("99999")},
        {"Pages/Shop", "watchBtn/watchBtnText", Literal("9999")},
        {"Pages/Shop", "contentFields/slot2/lockedStatus/priceText", Literal("9999")},
        {"Pages/Shop", "contentFields/slot4/noADLockedStatus/priceText", Literal("9999")},
        {"SdkHostOverlay", "rewardVideo/countdown",
         [](TextLabel& label) { label.SetTerm("idt_SdkRewardCountdown", {"99"}); }},
        // The longest scene ids of the placements.
        {"SdkHostOverlay", "rewardVideo/scene", Literal("RVChallengeLevel")},
        {"SdkHostOverlay", "interstitial/scene", Literal("InterLevelFinish")},
        {"SdkHostOverlay", "banner/scene", Literal("BannerMain")},
    };
    return texts;
}

// Words of a language: Latin letters or any script from CJK on. Digits, spaces, punctuation and
// signs such as "+", "×" and "…" read the same in every language.
bool HasWords(std::string_view text) {
    // The loop has no step of its own: NextCodePoint moves the position past the character it
    // reads.
    for (std::size_t at = 0; at < text.size();) {
        const char32_t c = engine::NextCodePoint(text, at);
        // The range from 0xC0 to 0x24F holds the accented letters, but the multiplication and
        // division signs lie within it and are taken out. So "×999" has no words, while "é" counts
        // as one.
        const bool latin = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
                           (c >= 0xC0 && c <= 0x24F && c != U'×' && c != U'÷');
        if (latin || c >= 0x2E80) {
            return true;
        }
    }
    return false;
}

// Climbs from the object to the root and puts each name in front, leaving the root's own name out.
// The root itself gives an empty path; an object outside the root's tree gives its path from the
// top.
std::string PathBelow(const SceneObject& root, const SceneObject& object) {
    std::string path;
    for (const SceneObject* at = &object; at && at != &root; at = at->Parent()) {
        path = path.empty() ? at->Name() : at->Name() + "/" + path;
    }
    return path;
}

// Switches on the object and then its descendants, since a child under an inactive parent would
// still not be shown.
void ActivateAll(SceneObject& object) {
    object.SetActive(true);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        ActivateAll(object.Child(i));
    }
}

// The pointers lead into the given tree. The caller takes a new list for each window size because
// the tree is built anew each time.
std::vector<TextLabel*> LabelsOf(const SceneObject& root) {
    std::vector<TextLabel*> labels;
    root.GetComponentsInChildren(labels, true);
    return labels;
}

class TemplateTexts : public ::testing::TestWithParam<std::string> {
protected:
    // A fatal failure here keeps the test body from running, so no text is measured with a font
    // that lacks the Chinese characters.
    void SetUp() override {
        ResetWorld();
        engine::RegisterUiComponentTypes();
        engine::RenderModule::RegisterComponentTypes();
        ASSERT_TRUE(engine::FontSet::Game().Usable()) << "no font that covers Chinese is installed";
    }
    // Resets after the test too, so a body that left early through a fatal check does not hand its
    // objects to the next test.
    void TearDown() override { ResetWorld(); }

    // Ends the running objects and the UI first, then clears the caches and reloads the
    // localization table, so each test starts from files rather than from what an earlier test
    // loaded.
    static void ResetWorld() {
        engine::Runtime::Shutdown();
        engine::UiSystem::Stop();
        engine::Prefabs::ClearCache();
        engine::ConfigAssets::ClearCache();
        Loc::Reload();
    }

    // The template as the game shows it: a page below the root canvas, a canvas of its own as is.
    static SceneObject* Instantiate(const std::string& resourcePath) {
        // Loaded without being instantiated first, because the root's component list decides where
        // the template has to be placed. A template that cannot be loaded gives null, which the
        // callers check.
        const auto prefab = engine::Prefabs::Load(resourcePath);
        if (!prefab) {
            return nullptr;
        }
        const auto& components = prefab->Root().components;
        // A scaler on the template's root marks it as a canvas of its own; it is not put below
        // another one.
        if (std::ranges::any_of(components, [](const auto& entry) { return entry.type == "CanvasScaler"; })) {
            return &engine::Prefabs::Instantiate(*prefab);
        }
        SceneObject* root = engine::Prefabs::Instantiate("RootCanvas");
        // Returns the template and not the canvas above it, so the paths used with Find and
        // PathBelow start at the template in both cases.
        return root ? &engine::Prefabs::Instantiate(*prefab, root) : nullptr;
    }
};

// Works in two passes per window size. The first checks the terms as the template ships them; the
// second writes the runtime texts, draws and measures. The order matters, because the runtime
// texts overwrite what the first pass needs to see.
TEST_P(TemplateTexts, ComeFromTheTableAndFitTheirBoxesInEveryLanguageAndWindowSize) {
    const std::string& resourcePath = GetParam();
    const std::vector<std::string> languages = Loc::Languages();
    // With fewer languages the loops below would pass while comparing little or nothing.
    ASSERT_GE(languages.size(), 2u);

    for (const glm::ivec2 size : kWindowSizes) {
        const std::string window = fmt::format("{}x{}", size.x, size.y);
        // Set before the template is instantiated, so its canvas meets this window size from the
        // start.
        engine::UiTree::SetScreenSize(glm::vec2(size));
        auto frame = engine::OffscreenCanvas::Create(size);
        ASSERT_NE(frame, nullptr);
        SceneObject* shown = Instantiate(resourcePath);
        ASSERT_NE(shown, nullptr) << resourcePath;
        // Hidden parts (a locked caption, an ad overlay) show at some point: all of them count.
        ActivateAll(*shown);
        const std::vector<TextLabel*> labels = LabelsOf(*shown);
        // The template was picked because its file names a label, so finding none means that the
        // loader did not create it.
        ASSERT_FALSE(labels.empty());

        for (const TextLabel* label : labels) {
            const std::string where = resourcePath + "/" + PathBelow(*shown, label->Object());
            // Without a term the text is the same in all languages, which is fine for "+100" but
            // not for a word.
            if (label->Term().empty()) {
                EXPECT_FALSE(HasWords(label->Text()))
                    << where << " shows \"" << label->Text() << "\" instead of a localization term";
            }
            for (const std::string& language : languages) {
                ASSERT_TRUE(Loc::ChangeLanguageTo(language));
                // Asked once per language, since a term may be in the table and still lack its
                // text in one of them.
                EXPECT_TRUE(label->Term().empty() || Loc::Has(label->Term()))
                    << where << ": no " << language << " text for " << label->Term();
            }
        }

        for (const std::string& language : languages) {
            ASSERT_TRUE(Loc::ChangeLanguageTo(language));
            for (const RuntimeText& runtime : RuntimeTexts()) {
                // One side is a std::string, so this compares the characters and not the pointers.
                if (runtime.resourcePath != resourcePath) {
                    continue;
                }
                SceneObject* object = shown->Find(runtime.path);
                TextLabel* label = object ? object->GetComponent<TextLabel>() : nullptr;
                // A label renamed or moved in the template stops the test here, so the runtime
                // table has to follow the templates.
                ASSERT_NE(label, nullptr) << resourcePath << " has no label " << runtime.path;
                // Runs after the language switch, so the lookups inside the writer give texts of
                // the language being measured.
                runtime.write(*label);
            }

            // The same target serves all languages of a window size; without clearing, the
            // previous language would show through in the next picture.
            frame->Target().Clear(engine::Color{0.1f, 0.1f, 0.1f, 1.0f});
            engine::UiSystem::Draw(frame->Target());
            // The slash in the resource path makes a subfolder: "Pages/Main" in English at 432x768
            // becomes Pages/Main_English_432x768.png.
            fs::path picture = kOutput / (resourcePath + "_" + language + "_" + window + ".png");
            // Saved before the checks, so the picture named in a failure message has already been
            // written.
            frame->SavePng(picture);

            for (TextLabel* label : labels) {
                const std::string where = resourcePath + "/" + PathBelow(*shown, label->Object()) + " in " +
                                          language + " at " + window;
                const auto branch = engine::UiTree::BranchOf(label->Object());
                ASSERT_TRUE(branch.has_value()) << where;
                // An empty label draws nothing, so neither its fit nor the position of its box is
                // checked.
                if (label->Text().empty()) {
                    continue;
                }
                const engine::TextFit fit = label->FitIn(*branch);
                EXPECT_TRUE(fit.Fits())
                    << where << ": \"" << label->Text() << "\" is " << fit.text.x << " x " << fit.text.y
                    << " pixels at " << fit.pixelSize << " pixels, its box " << fit.box.x << " x "
                    << fit.box.y << " (see " << picture.string() << ")";
                const engine::UiRect rect = branch->ScreenRect();
                // Half a pixel of slack absorbs rounding from the canvas scale: in a window 432
                // wide, a right edge at 432.4 passes and one at 433 fails.
                const bool onScreen = rect.min.x >= -0.5f && rect.min.y >= -0.5f &&
                                      rect.Max().x <= static_cast<float>(size.x) + 0.5f &&
                                      rect.Max().y <= static_cast<float>(size.y) + 0.5f;
                EXPECT_TRUE(onScreen) << where << ": its box reaches beyond the window";
            }
        }
        engine::UiSystem::ForgetRenderer();  // before its renderer goes
        frame.reset();
        // The tree is discarded after each window size, so the next round starts from a new
        // instance instead of one already laid out and overwritten with runtime texts.
        engine::Runtime::Shutdown();
        engine::Prefabs::ClearCache();
    }
}

// Where a label's text is drawn across the screen: its box narrowed to the text by the alignment.
struct Span {
    // Screen pixels. A span left at its defaults has no width, which the tests catch by asking for
    // left < right.
    float left = 0.0f;
    float right = 0.0f;
};

Span InkSpan(TextLabel& label) {
    const auto branch = engine::UiTree::BranchOf(label.Object());
    if (!branch) {
        return {};
    }
    const engine::UiRect rect = branch->ScreenRect();
    const float width = label.FitIn(*branch).text.x;
    // The alignment offset is counted from the box's left edge. For a box starting at x = 100 and
    // a text 80 wide, an offset of 60 gives the span 160 to 240.
    const float left = rect.min.x + engine::LineOffsetInBlock(label.Alignment(), rect.size.x, width);
    return {left, left + width};
}

using MainPageCountdown = TemplateTexts;

// The step counter stands right of its caption and the clock alone in the title: at every count a
// level may show, in every language and window size, neither covers the other nor leaves the title.
TEST_F(MainPageCountdown, TheStepsLeftNeverCoverTheirCaptionNorTheClockItsTitle) {
    // Covers one to three characters and the negative counts, whose minus sign adds width.
    const char* const counts[] = {"0", "7", "20", "100", "-9", "-99"};
    for (const glm::ivec2 size : kWindowSizes) {
        engine::UiTree::SetScreenSize(glm::vec2(size));
        // The path is written out because a TEST_F has no parameter, so GetParam() cannot be
        // called here even though the fixture is a parameterized one.
        SceneObject* shown = Instantiate("Pages/Main");
        ASSERT_NE(shown, nullptr);
        ActivateAll(*shown);
        SceneObject* title = shown->Find("challengeTitle");
        ASSERT_NE(title, nullptr);
        const auto titleBranch = engine::UiTree::BranchOf(*title);
        ASSERT_TRUE(titleBranch.has_value());
        // Measured once per window size; all texts written below are held against this one
        // rectangle.
        const engine::UiRect titleRect = titleBranch->ScreenRect();
        // Gives null for a missing object as well as for a missing label, so the single check
        // below covers both for all three labels.
        auto labelAt = [shown](const char* path) {
            SceneObject* object = shown->Find(path);
            return object ? object->GetComponent<TextLabel>() : nullptr;
        };
        TextLabel* caption = labelAt("challengeTitle/textChallengeSteps");
        TextLabel* count = labelAt("challengeTitle/textChallengeStepsCount");
        TextLabel* clock = labelAt("challengeTitle/textChallengeTimeClock");
        ASSERT_TRUE(caption && count && clock);
        for (const std::string& language : Loc::Languages()) {
            ASSERT_TRUE(Loc::ChangeLanguageTo(language));
            for (const char* steps : counts) {
                count->SetText(steps);
                const std::string where =
                    fmt::format("{} steps in {} at {}x{}", steps, language, size.x, size.y);
                const Span captionInk = InkSpan(*caption);
                const Span countInk = InkSpan(*count);
                // An empty caption would have the span 0 to 0 and pass the gap check below without
                // proving anything, so both texts must have width first.
                EXPECT_LT(captionInk.left, captionInk.right) << where;
                EXPECT_LT(countInk.left, countInk.right) << where;
                // At least two pixels must stay free: a caption ending at 100 needs the count to
                // start at 102 or later.
                EXPECT_LE(captionInk.right + 2.0f, countInk.left)
                    << where << ": the count covers its caption";
                // With the count known to stand right of the caption, the caption's left edge and
                // the count's right edge bound the pair, so two checks are enough.
                EXPECT_GE(captionInk.left, titleRect.min.x - 0.5f) << where;
                EXPECT_LE(countInk.right, titleRect.Max().x + 0.5f) << where;
            }
            // Held only against the title. ActivateAll has made the clock and the step texts
            // visible together, so an overlap between them here means nothing.
            clock->SetText("23:59:59");
            const Span clockInk = InkSpan(*clock);
            EXPECT_GE(clockInk.left, titleRect.min.x - 0.5f) << language;
            EXPECT_LE(clockInk.right, titleRect.Max().x + 0.5f) << language;
        }
        engine::Runtime::Shutdown();
        engine::Prefabs::ClearCache();
    }
}

// The parameters come from the files found, so a new template with a label is tested without an
// entry here.
INSTANTIATE_TEST_SUITE_P(Templates, TemplateTexts, ::testing::ValuesIn(TemplatesWithTexts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             // Test names may hold only letters, digits and underscores, so
                             // "Pages/Main" becomes "Pages_Main". Two paths that differ only in
                             // slash and underscore would clash, as names must be unique.
                             std::replace(name.begin(), name.end(), '/', '_');
                             return name;
                         });

}  // namespace
