/*
 * Exercises the UI manager's page bookkeeping, pop-up stacking, root canvas handling and debug
 * console hook, then sprite lookup through the UI configuration. Pages are opened by template path
 * but kept under the last part of that path, so "Pages/PopA" is found as "PopA". The manager's
 * state is static and outlives a test, so the fixture resets it both before and after. Templates
 * are written to a test asset folder first, because opening a page loads them from there. A second
 * fixture adds the built assets so that real atlases can be searched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/debug/GMManager.h"
#include "framework/ui/ButtonClick.h"
#include "framework/ui/UIConfig.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UiConsoleSection.h"
#include "framework/ui/UiPageComponentTypes.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Prefab.h"
#include "platform/render/Animator.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiComponentTypes.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace {

using corvane::UIBasePage;
using corvane::UIManager;

// A page that notes what it saw when it was opened and closed.
class ProbePage : public UIBasePage {
public:
    // Records the object's switch at the moment of the call, which reveals the order: a page is
    // shown before OnOpen and hidden before OnClose.
    void OnOpen() override { opensSeenActive.push_back(Object().ActiveSelf()); }
    void OnClose() override { closesSeenActive.push_back(Object().ActiveSelf()); }
    std::vector<bool> opensSeenActive;
    std::vector<bool> closesSeenActive;
};

// The flag withCanvas leaves the canvas out, to test that a pop-up gets one of its own when its
// template has none.
nlohmann::ordered_json PageTemplate(const std::string& name, bool popUp, bool withCanvas = true) {
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    components.push_back({{"type", "RectPlacement"}, {"values", {{"anchors", "stretch"}}}});
    if (withCanvas) {
        components.push_back({{"type", "Canvas"}});
    }
    components.push_back({{"type", "ProbePage"}, {"values", {{"IsPopUp", popUp}}}});
    return {{"name", name}, {"components", components}};
}

class UIManagerTest : public corvanetest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Pages and the root canvas live in static state, so leftovers from an earlier test would
        // otherwise count here.
        UIManager::ResetForTests();
        engine::RegisterUiComponentTypes();
        corvane::RegisterUiPageComponentTypes();
        engine::ComponentTypes::Register<ProbePage>(
            "ProbePage", [](ProbePage& page, const auto& values, const auto& context) {
                UIBasePage::ReadPageValues(page, values, context);
            });
        // The order 10 is the base on which pop-up orders are built, as in the 10 + 3 expected
        // further down.
        WriteAsset("RootCanvas",
                   {{"name", "RootCanvas"},
                    {"components", {{{"type", "Canvas"}, {"values", {{"sortingOrder", 10}}}}}}});
        WriteAsset("Pages/PopA", PageTemplate("PopA", true));
        WriteAsset("Pages/PopB", PageTemplate("PopB", true, false));
        WriteAsset("Pages/Plain", PageTemplate("Plain", false));
    }
    void TearDown() override {
        UIManager::ResetForTests();
        FrameworkTest::TearDown();
    }

    // Takes the bare page name, not the template path, and the page must already be in the map,
    // since at throws for an unknown key.
    static int OrderOf(std::string_view page) {
        return UIManager::Pages().at(std::string(page))->GetComponent<engine::Canvas>()->SortingOrder();
    }
};

TEST_F(UIManagerTest, OpeningTwiceKeepsOneInstanceAndRunsOnOpenEachTime) {
    auto* first = UIManager::Open<ProbePage>("Pages/Plain");
    auto* second = UIManager::Open<ProbePage>("Pages/Plain");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    // Two entries on one instance: the second Open reuses the page but still calls OnOpen, with
    // the object already active both times.
    EXPECT_EQ(first->opensSeenActive, (std::vector<bool>{true, true}));
    EXPECT_EQ(UIManager::Pages().size(), 1u);
    EXPECT_EQ(first->Object().Name(), "Plain");
    EXPECT_EQ(first->Object().Parent(), &UIManager::RootCanvas()->Object());
    // Not a pop-up: drawn in the root canvas's order.
    EXPECT_FALSE(first->GetComponent<engine::Canvas>()->OverrideSorting());
}

TEST_F(UIManagerTest, TheLastOpenedPopUpIsDrawnOnTopAndLastAmongItsSiblings) {
    UIManager::Open("Pages/PopA");
    UIManager::Open("Pages/Plain");
    UIManager::Open("Pages/PopB");  // no canvas in its template: one is added
    EXPECT_GT(OrderOf("PopB"), OrderOf("PopA"));
    // Reopening a page that is already open gives it a new, higher order and moves it behind its
    // siblings in the child list, so it is drawn over PopB.
    UIManager::Open("Pages/PopA");
    EXPECT_GT(OrderOf("PopA"), OrderOf("PopB"));
    // PopA ends at 13, the canvas's 10 plus an offset of 3, and the counter then stands at 4, one
    // past the offset last given out.
    EXPECT_EQ(OrderOf("PopA"), 10 + 3);
    EXPECT_EQ(UIManager::DeltaSortingOrder(), 4);

    const engine::SceneObject& root = UIManager::RootCanvas()->Object();
    EXPECT_EQ(root.Child(root.ChildCount() - 1).Name(), "PopA");
    EXPECT_TRUE(UIManager::Pages().at("PopA")->GetComponent<engine::Canvas>()->OverrideSorting());
}

TEST_F(UIManagerTest, ClosingHidesFirstAndClosingAnUnknownPageIsSilent) {
    auto* page = UIManager::Open<ProbePage>("Pages/Plain");
    EXPECT_TRUE(UIManager::IsOpened("Pages/Plain"));
    UIManager::Close("Pages/Plain");
    // The single false shows that OnClose ran once, after the object had been switched off.
    EXPECT_EQ(page->closesSeenActive, (std::vector<bool>{false}));
    EXPECT_FALSE(UIManager::IsOpened("Pages/Plain"));
    // Closing only hides the page. The instance stays registered, so opening again returns the
    // same pointer instead of a new copy.
    EXPECT_EQ(UIManager::Open<ProbePage>("Pages/Plain"), page);

    UIManager::Close("Pages/PopA");
    EXPECT_FALSE(UIManager::IsOpened("Pages/PopA"));
    // Closing a page that was never opened must not load its template or leave an entry in the
    // map.
    EXPECT_TRUE(UIManager::Pages().find("PopA") == UIManager::Pages().end());
    EXPECT_TRUE(errors_.empty());
}

TEST_F(UIManagerTest, AMissingTemplateLogsAnErrorAndOpensNothing) {
    // SetUp writes no template of this name, so loading fails and Open returns null without
    // registering a page.
    EXPECT_EQ(UIManager::Open("Pages/Settle"), nullptr);
    EXPECT_FALSE(UIManager::IsOpened("Pages/Settle"));
    EXPECT_FALSE(errors_.empty());
    EXPECT_TRUE(UIManager::Pages().empty());
}

// A scene that brings its own root canvas: the active pages under it are adopted and hidden,
// the inactive ones are left for their templates; the pages of the old canvas are forgotten.
TEST_F(UIManagerTest, ANewScenesRootCanvasAdoptsItsActivePagesHidden) {
    UIManager::Open("Pages/Plain");
    // The function builds the scene when it is loaded, so it has to be registered before
    // LoadScene.
    engine::Runtime::RegisterScene("Next", [](engine::Scene&) {
        auto& root = engine::SceneObject::Create("RootCanvas");
        root.AddComponent<engine::Canvas>().SetSortingOrder(20);
        auto& placed = engine::SceneObject::Create("PopA", &root);
        placed.AddComponent<engine::Canvas>();
        placed.AddComponent<ProbePage>().SetIsPopUp(true);
        auto& asleep = engine::SceneObject::Create("PopB", &root);
        // Left inactive below, which is what excludes this object from adoption although it
        // carries a page component.
        asleep.AddComponent<ProbePage>();
        asleep.SetActive(false);
    });
    engine::Runtime::LoadScene("Next");

    EXPECT_FALSE(UIManager::IsOpened("Pages/Plain"));  // its canvas went with the old scene
    // Picks up the new scene's root canvas. The page of the old scene already counts as closed
    // before this call.
    UIManager::InitCanvas();
    ASSERT_EQ(UIManager::Pages().size(), 1u);
    engine::SceneObject& adopted = UIManager::Pages().at("PopA")->Object();
    EXPECT_FALSE(adopted.ActiveSelf());
    // An adopted pop-up gets an order at once, even while hidden: the new canvas's 20 plus 1.
    EXPECT_EQ(OrderOf("PopA"), 21);

    auto* fromTemplate = UIManager::Open<ProbePage>("Pages/PopB");
    ASSERT_NE(fromTemplate, nullptr);
    // The sleeping PopB stays under the canvas beside the new page. The comparison relies on
    // FindChild returning the sleeping one, which was added first.
    EXPECT_NE(&fromTemplate->Object(), UIManager::RootCanvas()->Object().FindChild("PopB"));
    // Opening an adopted page shows the object already in the scene; no second copy is made from
    // the template.
    EXPECT_EQ(UIManager::Open<ProbePage>("Pages/PopA"), UIManager::Pages().at("PopA").Get());
    EXPECT_TRUE(adopted.ActiveSelf());
}

TEST_F(UIManagerTest, WithoutAnyCanvasTheTemplateMakesOneAtTheOrigin) {
    UIManager::Init();
    engine::Canvas* root = UIManager::RootCanvas();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Object().Name(), "RootCanvas");
    EXPECT_EQ(root->Object().GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_EQ(root->SortingOrder(), 10);  // the template's
    // Without a build configuration that turns it on, Init adds no console section; the console
    // test below writes one first.
    EXPECT_FALSE(corvane::GMManager::OnDrawInstruct.Contains(UIManager::ConsoleSectionName));
}

TEST_F(UIManagerTest, WithoutTheTemplateAPlainRootCanvasStillTakesPages) {
    std::filesystem::remove(AssetRoot() / "RootCanvas.json");
    // Deleting the file is not enough if its content has been loaded before, so the cache is
    // emptied too before Init looks for it.
    engine::ConfigAssets::ClearCache();
    UIManager::Init();
    ASSERT_NE(UIManager::RootCanvas(), nullptr);
    EXPECT_EQ(UIManager::RootCanvas()->Object().Name(), "RootCanvas");
    EXPECT_NE(UIManager::Open("Pages/Plain"), nullptr);
    // A missing root canvas template is an accepted case and logs no error, unlike a missing page
    // template.
    EXPECT_TRUE(errors_.empty());
}

TEST_F(UIManagerTest, TheConsoleSectionHidesAndShowsAllUi) {
    // Has to come before Init, which decides there whether to add the section.
    WriteBuildConfig(true);
    UIManager::Init();
    ASSERT_TRUE(corvane::GMManager::OnDrawInstruct.Contains(UIManager::ConsoleSectionName));
    engine::SceneObject& root = UIManager::RootCanvas()->Object();
    // Each call flips the root object's own switch, so two calls bring the whole UI back.
    corvane::ToggleRootCanvas();
    EXPECT_FALSE(root.ActiveSelf());
    corvane::ToggleRootCanvas();
    EXPECT_TRUE(root.ActiveSelf());
}

TEST_F(UIManagerTest, ButtonClickPlaysThePressAnimationOnEveryTap) {
    // The fixture registers only the UI components and pages; the Animator in this template comes
    // from the render module and must be known before the page is opened.
    engine::RenderModule::RegisterComponentTypes();
    // The animator maps the trigger "Click" to the clip "Press". The clip has no tracks, as the
    // test only asks which clip is current, not what it moves.
    WriteAsset("Pages/WithButton",
               {{"name", "WithButton"},
                {"components", {{{"type", "ProbePage"}}}},
                {"children",
                 {{{"name", "btnOK"},
                   {"components",
                    {{{"type", "Image"}},
                     {{"type", "Button"}},
                     {{"type", "Animator"},
                      {"values",
                       {{"clips", {{{"name", "Press"}, {"tracks", nlohmann::ordered_json::array()}}}},
                        {"triggers", {{"Click", "Press"}}}}}},
                     {{"type", "ButtonClick"}}}}}}}});
    UIBasePage* page = UIManager::Open("Pages/WithButton");
    ASSERT_NE(page, nullptr);
    engine::SceneObject* button = page->Object().FindChild("btnOK");
    ASSERT_NE(button, nullptr);
    // The test never touches the animator itself, so the clip can change only through the
    // ButtonClick component on the same object.
    button->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(button->GetComponent<engine::Animator>()->CurrentClip(), "Press");
}

class UIConfigTest : public corvanetest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Two roots are searched: the test folder, which receives the UIConfig written below, and
        // the build's resources, which supply the atlases it names.
        engine::AssetRoots::Set(
            {AssetRoot(), std::filesystem::path(WATERSORT_BINARY_DIR) / "assets/Resources"});
        WriteAsset("UIConfig", {{"Main", "Pages/Main"}, {"spriteAtlas", {"ui", "icons"}}});
    }
};

TEST_F(UIConfigTest, SpritesAreFoundInTheFirstAtlasThatHasThem) {
    const auto config = engine::ConfigAssets::Load<corvane::UIConfig>("UIConfig");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Main, "Pages/Main");
    EXPECT_EQ(config->Settle, "");
    EXPECT_TRUE(config->GetSpriteByName("panel"));
    // The lookup takes just a sprite name, with no atlas given; the configuration goes through the
    // listed atlases, "ui" and then "icons".
    const auto coin = config->GetSpriteByName("icon_coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->Image().Size(), glm::ivec2(96, 96));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(UIConfigTest, AnEmptyNameIsSilentAndAnUnknownOneIsLogged) {
    const auto config = engine::ConfigAssets::Load<corvane::UIConfig>("UIConfig");
    ASSERT_TRUE(config);
    EXPECT_FALSE(config->GetSpriteByName(""));
    EXPECT_TRUE(errors_.empty());
    EXPECT_FALSE(config->GetSpriteByName("bg_0"));  // a background, in neither atlas
    // Both atlases are searched, but the failure is logged once for the whole lookup, not once for
    // each atlas.
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_.front(), "Could not found sprite: bg_0");
}

}  // namespace
