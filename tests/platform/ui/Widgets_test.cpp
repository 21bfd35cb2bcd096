/*
 * Drives a text field, a scroll view and a slider with taps, keys, typed text and pointer events,
 * then checks their state, the objects they move and the callbacks they raise. The three fixtures
 * run the base SetUp first, build one widget on a canvas, and record callback values in the order
 * they arrive, so a test can also prove that nothing was announced. Taps are given in canvas units
 * with y upward; raw pointer events take pixels, converted by Pixel, with y downward.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/input/KeyPress.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

#include <SDL.h>

namespace {

using engine::SceneObject;
using testing::ElementsAre;

// The parse result is dereferenced at once, so the chord has to be one that FromChord accepts.
engine::KeyPress Key(const char* chord) {
    return *engine::KeyPress::FromChord(chord);
}

// A 300 by 50 text box centred at (216, 500), with a button below it that gives the tests
// somewhere else to tap. Changes and finished edits go to separate lists because they are
// announced at different moments.
class InputFieldTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SceneObject& canvas = MakeCanvas();
        SceneObject& box = MakeElement(canvas, "inputFieldName", {216, 500}, {300, 50});
        box.AddComponent<engine::Image>();
        field = &box.AddComponent<engine::InputField>();
        SceneObject& text = MakeFullScreen(box, "Text");
        label = &text.AddComponent<engine::TextLabel>();
        SceneObject& placeholder = MakeFullScreen(box, "Placeholder");
        placeholder.AddComponent<engine::TextLabel>().SetText("请输入姓名");
        field->SetTextLabel(label);
        field->SetPlaceholder(&placeholder);
        field->WhenChanged().Add([this](const std::string& text) { changes.push_back(text); });
        field->WhenEditEnded().Add([this](const std::string& text) { ended.push_back(text); });
        MakeButton(canvas, "btnRegister", {216, 300});
    }

    engine::InputField* field = nullptr;
    engine::TextLabel* label = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ATapFocusesItAndTypedTextGoesIn) {
    EXPECT_FALSE(router.Text("ignored"));  // nothing focused: the text is nobody's
    Tap({216, 500});
    ASSERT_TRUE(field->Focused());
    EXPECT_TRUE(router.Text("张"));
    EXPECT_TRUE(router.Text("三丰"));
    EXPECT_EQ(field->Text(), "张三丰");
    EXPECT_EQ(label->Text(), "张三丰");
    EXPECT_FALSE(field->Object().FindChild("Placeholder")->ActiveSelf());

    // Backspace removes a whole character, not a byte: 丰 takes three bytes in UTF-8 and goes in
    // one press.
    EXPECT_TRUE(router.Key(Key("Backspace")));
    EXPECT_EQ(field->Text(), "张三");
    // Moves the caret between 张 and 三, so the next text lands in the middle instead of at the end.
    EXPECT_TRUE(router.Key(Key("Left")));
    EXPECT_TRUE(router.Text("小"));
    EXPECT_EQ(field->Text(), "张小三");
    EXPECT_TRUE(router.Key(Key("Home")));
    // The key still counts as used, although it changes nothing and adds no entry to the change
    // list.
    EXPECT_TRUE(router.Key(Key("Backspace")));  // nothing before the caret
    EXPECT_TRUE(router.Key(Key("Delete")));
    EXPECT_EQ(field->Text(), "小三");
    EXPECT_FALSE(router.Key(Key("Escape")));  // not a key the box uses
    // Five edits give five entries; Left, Home and the Backspace at the start give none.
    EXPECT_THAT(changes, ElementsAre("张", "张三丰", "张三", "张小三", "小三"));
}

TEST_F(InputFieldTest, ReturnOrATapElsewhereEndsTheEditing) {
    Tap({216, 500});
    router.Text("abc");
    EXPECT_TRUE(router.Key(Key("Return")));
    EXPECT_FALSE(field->Focused());
    EXPECT_FALSE(router.Text("d"));

    Tap({216, 500});
    // Tapping the box again keeps its text and types at the end, so "abc" becomes "abcd".
    router.Text("d");
    Tap({216, 300});  // the register button
    EXPECT_FALSE(field->Focused());
    // The tap that takes the focus away still reaches the button as an ordinary click.
    EXPECT_THAT(clicks, ElementsAre("btnRegister"));
    Tap({216, 500});
    Tap({20, 20});  // the board
    EXPECT_FALSE(field->Focused());
    // The last "abcd" comes from a focus in which nothing was typed: the end of editing is
    // reported even when the text stayed the same.
    EXPECT_THAT(ended, ElementsAre("abc", "abcd", "abcd"));
}

TEST_F(InputFieldTest, TextIsReadableSettableAndLimited) {
    field->SetText("李四");
    EXPECT_EQ(field->Text(), "李四");
    EXPECT_EQ(label->Text(), "李四");
    EXPECT_TRUE(changes.empty());  // set by code, not typed

    field->SetCharacterLimit(18);  // an identity card number
    field->SetText("");
    // Emptying the text from code brings the placeholder back, just as typing hides it.
    EXPECT_TRUE(field->Object().FindChild("Placeholder")->ActiveSelf());
    Tap({216, 500});
    router.Text("11010519491231002");
    // 17 characters are already in, so the limit of 18 leaves room for one: X is kept and 9 is
    // dropped.
    router.Text("X9");
    EXPECT_EQ(field->Text(), "11010519491231002X");
    // Lowering the limit cuts text that is already there, keeping its first two characters.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->Text(), "11");

    // The box still has the focus from the tap above, so this checks that disabling it drops the
    // focus as well as refusing new taps.
    field->SetInteractable(false);
    EXPECT_FALSE(field->Focused());
    Tap({216, 500});
    EXPECT_FALSE(field->Focused());
}

TEST_F(InputFieldTest, ImeCompositionShowsButIsNotText) {
    engine::UiSystem::Start();  // watches SDL for the IME's composing text
    Tap({216, 500});
    router.Text("张");
    SDL_Event editing{};
    editing.type = SDL_TEXTEDITING;
    SDL_strlcpy(editing.edit.text, "san", sizeof editing.edit.text);
    // SDL calls event watchers while the event is being pushed, so the label can be checked
    // without pumping the queue.
    SDL_PushEvent(&editing);
    EXPECT_EQ(label->Text(), "张san");
    EXPECT_EQ(field->Text(), "张");
    // Committed text replaces the composition: the label becomes 张三, not 张san三.
    router.Text("三");
    EXPECT_EQ(label->Text(), "张三");
}

// A view 400 tall over content 1000 tall, which leaves 600 units to scroll. Position 1 shows the
// top of the content and 0 the bottom.
class ScrollViewTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SceneObject& canvas = MakeCanvas();
        SceneObject& view = MakeElement(canvas, "list", {216, 384}, {300, 400});  // y 184..584
        view.AddComponent<engine::Image>();
        scroll = &view.AddComponent<engine::ScrollView>();
        SceneObject& content = engine::SceneObject::Create("content", &view);
        contentPlacement = &content.AddComponent<engine::RectPlacement>();
        // Pins the content to the view's top edge and stretches it across the view's width, with a
        // fixed height of 1000.
        contentPlacement->SetAnchoring(engine::RectAnchoring{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000}});
        scroll->SetContent(contentPlacement);
        // The centre is 50 units below the content's top, so at position 1 it sits at 584 - 50 =
        // 534 on the canvas.
        cell = &MakeButton(content, "cell", {150, 950}, {280, 80});  // near the content's top
    }
    engine::UiRect ContentRect() const { return *contentPlacement->LocalRect(); }

    engine::ScrollView* scroll = nullptr;
    engine::RectPlacement* contentPlacement = nullptr;
    engine::Button* cell = nullptr;
};

TEST_F(ScrollViewTest, PositionIsClampedAndPlacesTheContent) {
    // The view spans 184..584 up the canvas; the content is 1000 tall.
    scroll->SetVerticalPosition(1.0f);
    EXPECT_FLOAT_EQ(ContentRect().Max().y, 584.0f);  // top of content at top of view
    scroll->SetVerticalPosition(0.0f);
    EXPECT_FLOAT_EQ(ContentRect().min.y, 184.0f);  // bottom at bottom
    // Half of the 600 units is hidden below the view, so the content's bottom lies at 184 - 300 =
    // -116.
    scroll->SetVerticalPosition(0.5f);
    EXPECT_FLOAT_EQ(ContentRect().min.y, 184.0f - 300.0f);
    scroll->SetVerticalPosition(1.7f);
    EXPECT_EQ(scroll->VerticalPosition(), 1.0f);
    EXPECT_FLOAT_EQ(ContentRect().Max().y, 584.0f);
    scroll->SetVerticalPosition(-0.2f);
    EXPECT_EQ(scroll->VerticalPosition(), 0.0f);
}

TEST_F(ScrollViewTest, ContentOutsideTheViewIsClippedFromTaps) {
    scroll->SetVerticalPosition(1.0f);
    Tap({216, 584 - 50});  // the cell, at the top of the view
    EXPECT_THAT(clicks, ElementsAre("cell"));
    scroll->SetVerticalPosition(0.0f);  // the cell is now 600 units above the view's top
    // The content's bottom is now at 184, which puts the cell's centre at 184 + 950 = 1134, the
    // point tapped here.
    Tap({216, 584 + 600 - 50});
    EXPECT_THAT(clicks, ElementsAre("cell"));
    // The second tap falls through to the board, while the first was taken by the cell.
    EXPECT_EQ(board.taps.size(), 1u);
}

TEST_F(ScrollViewTest, DraggingACellScrollsInsteadOfClicking) {
    scroll->SetVerticalPosition(1.0f);
    // The cell's centre at position 1, so the press begins on the button and not on bare content.
    const glm::vec2 start = Pixel({216, 534});
    router.PointerDown({engine::kMousePointer, start});
    router.PointerMove({engine::kMousePointer, start + glm::vec2(0, -5)});  // a small wobble is still a tap
    EXPECT_TRUE(cell->Pressed());
    // Up by 120 units: the content rises, showing more of its lower part.
    router.PointerMove({engine::kMousePointer, start + glm::vec2(0, -120 * kPixelsPerUnit)});
    router.PointerUp({engine::kMousePointer, start + glm::vec2(0, -120 * kPixelsPerUnit)});
    EXPECT_FALSE(cell->Pressed());
    EXPECT_TRUE(clicks.empty());
    // The distance counts from the press, wobble included: 120 of 600 units is 0.2, which leaves
    // 0.8.
    EXPECT_NEAR(scroll->VerticalPosition(), 1.0f - 120.0f / 600.0f, 1e-4);
}

// A track 400 units wide starting at x 16, so a press at x gives the fraction (x - 16) / 400. The
// range is left at its default unless a test sets it, and there the fraction is the value itself.
class SliderTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SceneObject& canvas = MakeCanvas();
        SceneObject& track = MakeElement(canvas, "volume", {216, 384}, {400, 40});  // x 16..416
        track.AddComponent<engine::Image>();
        slider = &track.AddComponent<engine::Slider>();
        fill = MakeFullScreen(track, "fill").GetComponent<engine::RectPlacement>();
        slider->SetFill(fill);
        slider->WhenChanged().Add([this](float value) { values.push_back(value); });
    }
    engine::Slider* slider = nullptr;
    engine::RectPlacement* fill = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, ValueIsClampedRoundedAndAnnouncedWhenItChanges) {
    slider->SetRange(0.0f, 10.0f);
    slider->SetValue(4.25f);
    // Setting the same value again announces nothing.
    slider->SetValue(4.25f);
    // Clamped to 10 before it is announced, so listeners see 10 and not 12.
    slider->SetValue(12.0f);
    EXPECT_EQ(slider->Value(), 10.0f);
    slider->SetWholeNumbers(true);
    slider->SetValue(3.6f);
    EXPECT_EQ(slider->Value(), 4.0f);
    // The fill's right anchor follows the value's share of the range: 4 of 10 is 0.4.
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.4f);
    slider->SetValueWithoutNotify(7.0f);
    // The 7 is missing because it was set without notifying, and turning on whole numbers added
    // nothing because 10 was already whole.
    EXPECT_THAT(values, ElementsAre(4.25f, 10.0f, 4.0f));
}

TEST_F(SliderTest, PressingAndDraggingAlongTheTrackSetsTheValue) {
    Tap({16 + 300, 384});
    EXPECT_FLOAT_EQ(slider->Value(), 0.75f);
    // The press alone sets the value, before any movement: (116 - 16) / 400 = 0.25.
    router.PointerDown({engine::kMousePointer, Pixel({116, 384})});
    router.PointerMove({engine::kMousePointer, Pixel({-50, 384})});  // past the left end
    router.PointerUp({engine::kMousePointer, Pixel({-50, 384})});
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
    // The tap gives one entry and the drag two; releasing where the pointer already was adds none.
    EXPECT_THAT(values, ElementsAre(0.75f, 0.25f, 0.0f));
    slider->SetInteractable(false);
    // The middle of the track would give 0.5 if the slider still took input.
    Tap({216, 384});
    EXPECT_FLOAT_EQ(slider->Value(), 0.0f);
}

}  // namespace
