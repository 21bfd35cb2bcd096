#pragma once

#include "platform/ui/ActionList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/TextLabel.h"

#include <string>
#include <string_view>

namespace engine {

struct KeyPress;

// A one-line text box: a tap focuses it and starts text entry (the IME shows its candidates
// next to it); typed text goes in at the caret, Backspace and Delete remove a character, Left,
// Right, Home and End move the caret, Return ends the editing. The text shows in its text
// label; the placeholder object shows while the box is empty. Draws the caret itself.
class InputField : public Graphic, public PointerHandler {
public:
    InputField() : Graphic(true) {}
    ~InputField() override;

    const std::string& Text() const { return text_; }
    // Replaces the text (cut to the character limit) without running the change actions.
    void SetText(std::string text);

    // Characters (not bytes); 0 for no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    void SetTextLabel(Ref<TextLabel> label);
    TextLabel* GetTextLabel() const { return textLabel_.Get(); }
    void SetPlaceholder(Ref<SceneObject> placeholder);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);

    ActionList<const std::string&>& WhenChanged() { return changeActions_; }
    ActionList<const std::string&>& WhenEditEnded() { return editEndedActions_; }

    bool Focused() const;
    void Focus();
    void Unfocus();

    // Editing, as the player's keyboard does it.
    void TypeText(std::string_view utf8);
    // Text the IME is still composing, shown at the caret but not yet part of the text.
    void SetComposition(std::string_view utf8);
    void Backspace();
    void DeleteForward();
    // True when the key was one the box uses.
    bool HandleKey(const KeyPress& press);
    std::size_t CaretByteOffset() const { return caret_; }

    bool AcceptsPointer() const override { return interactable_ && IsActiveAndEnabled(); }
    void OnRelease(const PointerContact& contact, bool overHandler) override;

    void Paint(UiPainter& painter, const UiBranch& branch) override;

    // Called by the UI as focus moves.
    void GainedFocus();
    void LostFocus();

protected:
    void OnEnabled() override { ShowText(); }
    void OnDisabled() override;

private:
    void ShowText();
    void Changed();
    std::size_t CharacterCount(std::string_view text) const;

    std::string text_;
    std::string composition_;
    std::size_t caret_ = 0;  // byte offset into text_, on a character boundary
    int characterLimit_ = 0;
    bool interactable_ = true;
    Ref<TextLabel> textLabel_;
    Ref<SceneObject> placeholder_;
    ActionList<const std::string&> changeActions_;
    ActionList<const std::string&> editEndedActions_;
    double focusedAt_ = 0.0;
};

}  // namespace engine
