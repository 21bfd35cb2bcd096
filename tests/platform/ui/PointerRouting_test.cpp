/*
 * Checks which element a tap reaches when UI overlaps, fades, scales or is switched off, and that
 * a tap no element takes goes on to the board. Tests build a small scene through the fixture, tap
 * at layout positions, and compare the names in clicks and the positions in board.taps. Both lists
 * grow through a test, so later expectations also contain the earlier taps. The last tests find
 * elements for automation and click at the pixels they get back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/GroupOpacity.h"

namespace {

using engine::SceneObject;
using testing::ElementsAre;
using testing::IsEmpty;

class PointerRouting : public uitest::UiTest {};

TEST_F(PointerRouting, TheTopmostInteractableElementTakesTheTap) {
    SceneObject& canvas = MakeCanvas();
    MakeButton(canvas, "under", {200, 400});
    MakeButton(canvas, "over", {260, 400});  // later sibling: drawn on top, overlapping 40 units

    // The buttons span 150..250 and 210..310 across, so 240 lies in both.
    Tap({240, 400});  // in both
    Tap({170, 400});  // only in "under"
    Tap({300, 400});  // only in "over"
    EXPECT_THAT(clicks, ElementsAre("over", "under", "over"));
    EXPECT_THAT(board.taps, IsEmpty());

    Tap({50, 50});  // no UI there: the board gets it
    ASSERT_EQ(board.taps.size(), 1u);
    EXPECT_EQ(board.taps[0], Pixel({50, 50}));
}

TEST_F(PointerRouting, ANonInteractableButtonLetsTheTapFallThrough) {
    SceneObject& canvas = MakeCanvas();
    MakeButton(canvas, "under", {200, 400});
    // Added later at the same spot, so it lies on top and would take the tap if it were
    // interactable.
    engine::Button& greyed = MakeButton(canvas, "greyed", {200, 400});
    greyed.SetInteractable(false);

    Tap({200, 400});
    EXPECT_THAT(clicks, ElementsAre("under"));

    engine::Button& alone = MakeButton(canvas, "alone", {350, 100});
    alone.SetInteractable(false);
    Tap({350, 100});
    EXPECT_THAT(clicks, ElementsAre("under"));
    // Nothing lies under "alone", so its tap went through to the board.
    EXPECT_EQ(board.taps.size(), 1u);

    alone.SetInteractable(true);
    Tap({350, 100});
    EXPECT_THAT(clicks, ElementsAre("under", "alone"));
    // Greyed with the game's look, white again when enabled.
    EXPECT_EQ(greyed.TargetGraphic()->StateTint(), (engine::Color{0.72f, 0.72f, 0.72f, 1.0f}));
    EXPECT_EQ(alone.TargetGraphic()->StateTint(), engine::Color::White());
}

TEST_F(PointerRouting, AGraphicWithoutHandlerBlocksWhatLiesBelow) {
    SceneObject& canvas = MakeCanvas();
    MakeButton(canvas, "behind", {216, 384});
    SceneObject& dialog = MakeFullScreen(canvas, "dialog");
    dialog.AddComponent<engine::Image>();  // the dimmed backdrop of a modal dialog
    MakeButton(dialog, "ok", {216, 200});

    Tap({216, 384});  // on the backdrop over "behind"
    // The button is a child of the dialog and therefore above its backdrop, which does not block
    // it.
    Tap({216, 200});
    EXPECT_THAT(clicks, ElementsAre("ok"));
    EXPECT_THAT(board.taps, IsEmpty());

    // A caption catches nothing by default; a backdrop can be told to catch nothing either.
    dialog.GetComponent<engine::Image>()->SetPointerTarget(false);
    Tap({216, 384});
    EXPECT_THAT(clicks, ElementsAre("ok", "behind"));
}

TEST_F(PointerRouting, AFadedOrNonInteractableGroupBlocksNothing) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& dialog = MakeFullScreen(canvas, "dialog");
    dialog.AddComponent<engine::Image>();
    auto& group = dialog.AddComponent<engine::GroupOpacity>();
    MakeButton(dialog, "ok", {216, 384});

    // Each of the three settings is tried alone, with the one before put back first. Any of them
    // takes the whole dialog out of the way, backdrop included, so the board gets all three taps.
    group.SetOpacity(0.0f);
    Tap({216, 384});
    group.SetOpacity(1.0f);
    group.SetInteractable(false);
    Tap({216, 384});
    group.SetInteractable(true);
    group.SetBlocksPointer(false);
    Tap({216, 384});
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_EQ(board.taps.size(), 3u);

    group.SetBlocksPointer(true);
    group.SetOpacity(0.3f);  // partly faded in: takes taps again
    Tap({216, 384});
    // Only the backdrop lies here; it blocks again, so the board's count stays at 3.
    Tap({20, 20});
    EXPECT_THAT(clicks, ElementsAre("ok"));
    EXPECT_EQ(board.taps.size(), 3u);
}

TEST_F(PointerRouting, CanvasesThatOverrideSortingAreOrderedBySortingOrder) {
    SceneObject& root = MakeCanvas();
    SceneObject& higher = MakeFullScreen(root, "higher");
    auto& higherCanvas = higher.AddComponent<engine::Canvas>();
    higherCanvas.SetOverrideSorting(true);
    higherCanvas.SetSortingOrder(5);
    MakeButton(higher, "inHigher", {216, 384});
    SceneObject& later = MakeFullScreen(root, "later");  // later in the tree, but not above 5
    auto& laterCanvas = later.AddComponent<engine::Canvas>();
    laterCanvas.SetOverrideSorting(true);
    laterCanvas.SetSortingOrder(1);
    MakeButton(later, "inLater", {216, 384});

    // The overlapping buttons are decided by sorting order alone: 5 beats 1, then 6 beats 5.
    // Without its override the canvas falls back to the root's order, below 5, although its own
    // number is still 6.
    Tap({216, 384});
    laterCanvas.SetSortingOrder(6);  // a pop-up opened again gets a higher order
    Tap({216, 384});
    // A canvas that does not override draws in its parent's order, by its place in the tree.
    laterCanvas.SetOverrideSorting(false);
    Tap({216, 384});
    EXPECT_THAT(clicks, ElementsAre("inHigher", "inLater", "inHigher"));
}

TEST_F(PointerRouting, ClickActionsCanBeAddedRemovedAndReplaced) {
    SceneObject& canvas = MakeCanvas();
    engine::Button& button = MakeButton(canvas, "btn", {216, 384});
    std::vector<std::string> ran;
    // The handle names this one action for Remove; a second Remove with it finds nothing and
    // returns false.
    const auto second = button.WhenClicked().Add([&] { ran.push_back("second"); });
    button.WhenClicked().Add([&] { ran.push_back("third"); });

    Tap({216, 384});
    EXPECT_THAT(clicks, ElementsAre("btn"));
    EXPECT_THAT(ran, ElementsAre("second", "third"));

    EXPECT_TRUE(button.WhenClicked().Remove(second));
    EXPECT_FALSE(button.WhenClicked().Remove(second));
    Tap({216, 384});
    EXPECT_THAT(ran, ElementsAre("second", "third", "third"));
    // The fixture's own action, which fills clicks, is still attached here. Replace then drops it
    // with the others, so clicks stays at 2 and one action is left.
    EXPECT_EQ(clicks.size(), 2u);

    button.WhenClicked().Replace([&] { ran.push_back("only"); });
    Tap({216, 384});
    EXPECT_THAT(ran, ElementsAre("second", "third", "third", "only"));
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(button.WhenClicked().Count(), 1u);
}

TEST_F(PointerRouting, APressReleasedElsewhereIsNoClick) {
    SceneObject& canvas = MakeCanvas();
    engine::Button& button = MakeButton(canvas, "btn", {216, 384});
    // Down and up are sent apart, with the same pointer id, to look at the button while it is
    // held. The release is far outside it, which ends the press without a click.
    router.PointerDown({engine::kMousePointer, Pixel({216, 384})});
    EXPECT_TRUE(button.Pressed());
    EXPECT_EQ(button.TargetGraphic()->StateTint(), button.PressedTint());
    router.PointerUp({engine::kMousePointer, Pixel({400, 700})});
    EXPECT_FALSE(button.Pressed());
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerRouting, ScalingAPageShrinksWhereItsButtonsCatchTaps) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& page = MakeFullScreen(canvas, "Settle");
    MakeButton(page, "next", {316, 384}, {100, 100});       // 266..366 across
    page.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});  // about the page's centre (216, 384)
    // Now the button spans 241..291 across.
    Tap({350, 384});
    Tap({286, 384});
    EXPECT_THAT(clicks, ElementsAre("next"));
    EXPECT_EQ(board.taps.size(), 1u);
}

TEST_F(PointerRouting, AutomationFindsElementsByPageAndPath) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& main = MakeFullScreen(canvas, "Main");
    main.AddComponent<engine::Canvas>();
    // The bar spans 0..432 by 0..100, so its lower left corner is the canvas origin and (100, 50)
    // means the same point in both.
    SceneObject& bottomBar = MakeElement(main, "bottomBar", {216, 50}, {432, 100});
    MakeButton(bottomBar, "btnUndo", {100, 50});

    // The result is in screen pixels with y counted downwards, hence the 960 minus below, and can
    // go straight to router.Click.
    const auto centre = engine::UiSystem::LocateElement("Main", "bottomBar/btnUndo");
    ASSERT_TRUE(centre.has_value());
    EXPECT_FLOAT_EQ(centre->x, 100.0f * kPixelsPerUnit);
    EXPECT_FLOAT_EQ(centre->y, 960.0f - 50.0f * kPixelsPerUnit);
    router.Click({engine::kMousePointer, *centre});
    EXPECT_THAT(clicks, ElementsAre("btnUndo"));

    EXPECT_FALSE(engine::UiSystem::LocateElement("Main", "bottomBar/btnNope").has_value());
    EXPECT_FALSE(engine::UiSystem::LocateElement("Shop", "").has_value());
    // The button itself stays active; an inactive parent is enough to hide it from the look-up.
    bottomBar.SetActive(false);
    EXPECT_FALSE(engine::UiSystem::LocateElement("Main", "bottomBar/btnUndo").has_value());
    // An empty path asks for the page itself, which is not found either once it is inactive.
    main.SetActive(false);  // a closed page
    EXPECT_FALSE(engine::UiSystem::LocateElement("Main", "").has_value());
}

// click-any picks among what a click can reach: not a greyed button, not one a dialog covers.
TEST_F(PointerRouting, AutomationListsOnlyTheButtonsAClickReaches) {
    SceneObject& canvas = MakeCanvas();
    MakeButton(canvas, "covered", {216, 384});
    // Nothing covers this button, so only its greyed state keeps it off both lists below.
    MakeButton(canvas, "greyed", {100, 700}).SetInteractable(false);
    SceneObject& dialog = MakeFullScreen(canvas, "dialog");
    dialog.AddComponent<engine::Image>();
    MakeButton(dialog, "ok", {216, 200});

    std::vector<glm::vec2> centres;
    engine::UiSystem::LocateButtons(centres);
    ASSERT_EQ(centres.size(), 1u);
    router.Click({engine::kMousePointer, centres[0]});
    EXPECT_THAT(clicks, ElementsAre("ok"));

    dialog.SetActive(false);
    // The same vector is passed again and holds one entry afterwards: old results are replaced,
    // not added to.
    engine::UiSystem::LocateButtons(centres);
    ASSERT_EQ(centres.size(), 1u);
    router.Click({engine::kMousePointer, centres[0]});
    EXPECT_THAT(clicks, ElementsAre("ok", "covered"));
}

}  // namespace
