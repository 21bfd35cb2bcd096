/*
 * Edits one line of UTF-8 text. The caret is a byte offset into text_ that must stay on a code
 * point boundary, and composition_ is unfinished input that is shown at the caret without being
 * part of the text. UiSystem knows which field has the focus, and Focus and Unfocus go through it.
 * Typing and deleting change the text and the caret first, then end in Changed, which refreshes
 * the label before the change actions run. Paint adds only the blinking caret, placed by measuring
 * the label's text.
 */
#include "platform/ui/InputField.h"

#include "platform/core/SceneObject.h"
#include "platform/input/KeyPress.h"
#include "platform/input/TextInput.h"
#include "platform/time/Clock.h"
#include "platform/ui/FontSet.h"
#include "platform/ui/UiPainter.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

#include <cmath>

namespace engine {

InputField::~InputField() {
    // Without this UiSystem would go on naming a field that no longer exists.
    if (UiSystem::FocusedField() == this) {
        UiSystem::SetFocusedField(nullptr);
    }
}

// The limit counts code points, not bytes: with a limit of 2, "éab" is cut after 3 bytes, two for
// the first letter and one for the second, so no character is split. The change actions do not run
// here, unlike after typing or deleting.
void InputField::SetText(std::string text) {
    if (characterLimit_ > 0) {
        std::size_t offset = 0;
        for (int i = 0; i < characterLimit_ && offset < text.size(); ++i) {
            NextCodePoint(text, offset);
        }
        text.resize(offset);
    }
    text_ = std::move(text);
    caret_ = text_.size();
    composition_.clear();
    ShowText();
}

void InputField::SetCharacterLimit(int limit) {
    // 0 means no limit, and negative values become 0. SetText takes its argument by value, so it
    // trims a copy of text_; it also moves the caret to the end.
    characterLimit_ = std::max(0, limit);
    SetText(text_);
}

void InputField::SetTextLabel(Ref<TextLabel> label) {
    textLabel_ = std::move(label);
    if (TextLabel* shown = textLabel_.Get()) {
        shown->SetWrap(false);  // one line, so the caret can be placed by measuring
    }
    ShowText();
}

void InputField::SetPlaceholder(Ref<SceneObject> placeholder) {
    placeholder_ = std::move(placeholder);
    ShowText();
}

void InputField::SetInteractable(bool value) {
    interactable_ = value;
    if (!interactable_) {
        Unfocus();
    }
}

bool InputField::Focused() const {
    return UiSystem::FocusedField() == this;
}

void InputField::Focus() {
    if (AcceptsPointer()) {
        UiSystem::SetFocusedField(this);
    }
}

void InputField::Unfocus() {
    if (Focused()) {
        UiSystem::SetFocusedField(nullptr);
    }
}

void InputField::GainedFocus() {
    focusedAt_ = Clock::UnscaledTime();
    caret_ = text_.size();
    std::optional<TextEntryArea> area;
    // A field that has no branch in the UI tree has no screen rectangle, and text input then
    // starts without an area.
    if (auto branch = UiTree::BranchOf(Object())) {
        const UiRect rect = branch->ScreenRect();
        area = TextEntryArea{static_cast<int>(rect.min.x), static_cast<int>(rect.min.y),
                             static_cast<int>(rect.size.x), static_cast<int>(rect.size.y)};
    }
    TextInput::Start(area);
}

void InputField::LostFocus() {
    // Unfinished input is dropped, not added to the text. The edit-ended actions come last, when
    // the label is up to date and text input has been stopped.
    composition_.clear();
    ShowText();
    TextInput::Stop();
    editEndedActions_.Run(text_);
}

void InputField::OnDisabled() {
    Unfocus();
}

std::size_t InputField::CharacterCount(std::string_view text) const {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        NextCodePoint(text, offset);
    }
    return count;
}

void InputField::TypeText(std::string_view utf8) {
    composition_.clear();
    std::string accepted;
    // Room is counted in code points: a limit of 10 with 8 present leaves 2. The min keeps the
    // unsigned subtraction from wrapping round when the text is longer than the limit. Without a
    // limit the byte count is enough, as a string never has more code points than bytes.
    std::size_t room = characterLimit_ > 0 ? static_cast<std::size_t>(characterLimit_) -
                                                 std::min<std::size_t>(CharacterCount(text_), characterLimit_)
                                           : utf8.size();
    for (std::size_t offset = 0; offset < utf8.size() && room > 0; --room) {
        const std::size_t start = offset;
        const char32_t c = NextCodePoint(utf8, offset);
        if (c == U'\n' || c == U'\r') {
            continue;  // one line only
        }
        accepted.append(utf8.substr(start, offset - start));
    }
    if (accepted.empty()) {
        // Nothing was accepted, but the composition cleared above must still disappear from the
        // label.
        ShowText();
        return;
    }
    text_.insert(caret_, accepted);
    caret_ += accepted.size();
    Changed();
}

void InputField::SetComposition(std::string_view utf8) {
    composition_ = std::string(utf8);
    ShowText();
}

void InputField::Backspace() {
    if (caret_ == 0) {
        return;
    }
    // Steps back over a whole code point, so a three-byte character goes at once and no stray
    // bytes stay behind.
    const std::size_t start = PreviousCodePointStart(text_, caret_);
    text_.erase(start, caret_ - start);
    caret_ = start;
    Changed();
}

void InputField::DeleteForward() {
    if (caret_ >= text_.size()) {
        return;
    }
    // A copy is advanced, because the caret itself stays put while the text after it closes up.
    std::size_t end = caret_;
    NextCodePoint(text_, end);
    text_.erase(caret_, end - caret_);
    Changed();
}

// A key listed here counts as handled even when it changes nothing, such as Backspace at the start
// of the text. False leaves the key to the caller.
bool InputField::HandleKey(const KeyPress& press) {
    if (press.name == "Backspace") {
        Backspace();
    } else if (press.name == "Delete") {
        DeleteForward();
    } else if (press.name == "Left") {
        caret_ = PreviousCodePointStart(text_, caret_);
    } else if (press.name == "Right") {
        if (caret_ < text_.size()) {
            NextCodePoint(text_, caret_);
        }
    } else if (press.name == "Home") {
        caret_ = 0;
    } else if (press.name == "End") {
        caret_ = text_.size();
    } else if (press.name == "Return" || press.name == "Keypad Enter") {
        Unfocus();
    } else {
        return false;
    }
    focusedAt_ = Clock::UnscaledTime();  // the caret shows right after each key
    return true;
}

void InputField::OnRelease(const PointerContact&, bool overHandler) {
    // A press that slides off the field before it is let go does not focus it.
    if (overHandler) {
        Focus();
    }
}

void InputField::Changed() {
    ShowText();
    changeActions_.Run(text_);
}

void InputField::ShowText() {
    if (TextLabel* label = textLabel_.Get()) {
        std::string shown = text_;
        // Only this copy gets the composition: "ab" with the caret at 1 and "x" being composed
        // shows "axb", while text_ stays "ab". The min keeps the insert position inside the
        // string.
        shown.insert(std::min(caret_, shown.size()), composition_);
        label->SetText(std::move(shown));
    }
    if (SceneObject* placeholder = placeholder_.Get()) {
        // The placeholder must also give way to a composition, or the two would be shown over each
        // other while text_ is still empty.
        placeholder->SetActive(text_.empty() && composition_.empty());
    }
}

void InputField::Paint(UiPainter& painter, const UiBranch& /*branch*/) {
    TextLabel* label = textLabel_.Get();
    if (!Focused() || !label) {
        return;
    }
    // Blinks at 1 Hz, starting visible.
    const double sinceFocus = Clock::UnscaledTime() - focusedAt_;
    // 1.2 s after the last key the remainder is 0.2 and the caret is drawn; at 1.7 s it is 0.7 and
    // the caret is hidden.
    if (std::fmod(sinceFocus, 1.0) >= 0.5) {
        return;
    }
    const std::optional<UiBranch> labelBranch = UiTree::BranchOf(label->Object());
    if (!labelBranch) {
        return;
    }
    FontSet& fonts = FontSet::Game();
    const int pixelSize =
        label->PixelSizeFor(labelBranch->localRect.size, labelBranch->CanvasPixelsPerUnit());
    const std::string& shown = label->Text();
    // The label's text includes the composition, so the caret is drawn after it, at most at the
    // end of what is shown.
    const std::size_t caretInShown = std::min(caret_ + composition_.size(), shown.size());
    const float scale = labelBranch->toCanvas.scale.x;
    const float lineWidth = fonts.MeasureWidth(shown, pixelSize) * scale;
    const float beforeCaret =
        fonts.MeasureWidth(std::string_view(shown).substr(0, caretInShown), pixelSize) * scale;
    const float lineHeight = fonts.LineHeight(pixelSize) * labelBranch->toCanvas.scale.y;
    const UiRect rect = labelBranch->ScreenRect();
    const TextAlignment alignment = label->Alignment();
    // A side of -1, 0 or 1 turns into 0, half or all of the spare width. With a 100 pixel
    // rectangle and a 40 pixel line, the text starts 0, 30 or 60 pixels in.
    const float x =
        rect.min.x + (rect.size.x - lineWidth) * 0.5f * static_cast<float>(HorizontalSide(alignment) + 1);
    const float y =
        rect.min.y + (rect.size.y - lineHeight) * 0.5f * static_cast<float>(VerticalSide(alignment) + 1);
    // One and a half layout units in whole pixels, so 2.5 pixels per unit gives 3.75, rounded to
    // 4. At least one pixel is kept, so the caret does not vanish in a small window.
    const float width = std::max(1.0f, std::round(labelBranch->PixelsPerUnit() * 1.5f));
    Color color = label->Tint();
    color.a *= labelBranch->opacity;
    // Clip, opacity and tint come from the label rather than the field, so the caret fades and is
    // cut off together with the text.
    painter.SetClip(labelBranch->clip);
    painter.FillRect(UiRect{{std::round(x + beforeCaret), y}, {width, lineHeight}}, color);
}

}  // namespace engine
