/*
 * Drives one list entry: it finds the entry's child elements by name, fills them from the level
 * database, and switches them between a locked and an open look. IsOpen decides the look in both
 * InitItem and UpdateItem and is worked out afresh at each call, so no lock state is stored here.
 * Both methods call Bind first, so the element references are set even if OnCreated has not run.
 * UpdateItem also installs the tap action, which ReMoveListener takes off again. A missing child
 * leaves an empty reference, and the code skips that element.
 */
#include "game/pages/NormalChallengeContentField.h"

#include <string>

#include "framework/record/RecordManager.h"
#include "framework/ui/PageElement.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/GameController.h"
#include "platform/loc/Loc.h"
#include "platform/ui/RectPlacement.h"

namespace game {
namespace {

// Looks up a child by name and wraps its component. The result is empty when either the child or
// the component is missing, so callers test it before use.
template <typename T>
engine::Ref<T> ChildComponent(const engine::SceneObject& entry, std::string_view name) {
    engine::SceneObject* object = corvane::page_detail::FindElement(entry, name);
    return engine::Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

template <typename T>
void SetShown(const engine::Ref<T>& element, bool shown) {
    if (T* component = element.Get()) {
        // A SceneObject is switched directly, while a component is switched through the object
        // that owns it. The choice is made at compile time because each branch uses calls that fit
        // only its own kind of T.
        if constexpr (std::same_as<T, engine::SceneObject>) {
            component->SetActive(shown);
        } else {
            component->Object().SetActive(shown);
        }
    }
}

template <typename T>
bool IsShown(const engine::Ref<T>& element) {
    // An empty reference counts as hidden. ActiveSelf reads the element's own switch, the one
    // SetShown sets.
    if constexpr (std::same_as<T, engine::SceneObject>) {
        return element && element->ActiveSelf();
    } else {
        return element && element->Object().ActiveSelf();
    }
}

void SetTerm(const engine::Ref<engine::TextLabel>& label, const char* term) {
    if (engine::TextLabel* text = label.Get()) {
        text->SetTerm(term);
    }
}

}  // namespace

void NormalChallengeContentField::OnCreated() {
    Bind();
}

void NormalChallengeContentField::Bind() {
    // OnCreated, InitItem and UpdateItem all come through here. The flag makes the child lookups
    // and the reordering below happen once per entry.
    if (bound_) {
        return;
    }
    bound_ = true;
    const engine::SceneObject& entry = Object();
    btnChallenge_ = ChildComponent<engine::Button>(entry, "btnChallenge");
    btnForbidImg_ = ChildComponent<engine::Image>(entry, "btnForbidImg");
    // The grey face covers the button's own face, not its caption ("Locked" must stay readable).
    if (engine::Image* forbid = btnForbidImg_.Get()) {
        forbid->Object().SetSiblingIndex(0);
    }
    btnChallengeText_ = ChildComponent<engine::TextLabel>(entry, "btnChallengeText");
    levelText_ = ChildComponent<engine::TextLabel>(entry, "levelText");
    previewImg_ = ChildComponent<engine::Image>(entry, "previewImg");
    lockedBgImg_ = ChildComponent<engine::Image>(entry, "lockedBgImg");
    lockImg_ = ChildComponent<engine::Image>(entry, "lockImg");
    pass_ = engine::Ref<engine::SceneObject>(corvane::page_detail::FindElement(entry, "pass"));
}

bool NormalChallengeContentField::IsOpen(int index) {
    const PuzzleDatabase* database = GameController::LevelDatabase();
    // Without a database, or for an index outside the unlock table, the entry counts as locked, so
    // callers may pass an unset index such as -1.
    if (!database || index < 0 || index >= static_cast<int>(database->normalChallengeUnlockLevels.size())) {
        return false;
    }
    // The current level index counts from 0 and the table holds level numbers counting from 1,
    // hence the + 1. With an unlock level of 10, index 8 gives 9 and stays locked, while index 9
    // gives 10 and opens.
    return GameController::CurLevelIndex() + 1 >=
           database->normalChallengeUnlockLevels[static_cast<std::size_t>(index)];
}

void NormalChallengeContentField::SetButtonEnabled(bool enabled) {
    if (engine::Button* button = btnChallenge_.Get()) {
        button->SetEnabled(enabled);
    }
}

void NormalChallengeContentField::InitItem(int index) {
    Bind();
    index_ = index;
    const PuzzleDatabase* database = GameController::LevelDatabase();
    // A negative index becomes a huge unsigned value here, so the single test against size() below
    // rejects it along with indices past the end.
    const auto at = static_cast<std::size_t>(index);
    if (engine::TextLabel* text = levelText_.Get()) {
        // The label falls back to level 0 when the database or this entry's unlock level is
        // missing.
        const int unlockLevel = database && at < database->normalChallengeUnlockLevels.size()
                                    ? database->normalChallengeUnlockLevels[at]
                                    : 0;
        text->SetText(engine::Loc::Get("idt_gameplay_level") + std::to_string(unlockLevel));
    }
    // The picture is set only when the config, the image element and a sprite name for this index
    // all exist. Otherwise the sprite already on the element stays.
    if (auto config = ConfigManager::UIConfig();
        config && previewImg_ && database && at < database->previewImage.size()) {
        previewImg_->SetSprite(config->GetSpriteByName(database->previewImage[at]));
    }
    const bool open = IsOpen(index);
    SetTerm(btnChallengeText_, open ? "idt_challenage_challenage" : "idt_Lock");
    SetShown(lockedBgImg_, !open);
    SetShown(btnForbidImg_, !open);
    SetButtonEnabled(open);
}

void NormalChallengeContentField::UpdateItem(int index, const OnContentClick& onContentClick) {
    Bind();
    index_ = index;
    // The lock is judged again here because the player may have advanced since InitItem ran. Both
    // branches set the lock image, caption, grey face and button, so an entry can change from
    // locked to open without being rebuilt.
    if (!IsOpen(index)) {
        SetShown(lockImg_, true);
        SetTerm(btnChallengeText_, "idt_NowIsLocked");
        SetShown(btnForbidImg_, true);
        SetButtonEnabled(false);
    } else {
        const auto& rewardGet = corvane::RecordManager::Data().NormalChallengeRewardGet();
        // The sign is tested before the cast, and a record shorter than the list counts as not
        // won, so extra entries simply show the normal challenge caption.
        const bool won = index >= 0 && static_cast<std::size_t>(index) < rewardGet.size() &&
                         rewardGet[static_cast<std::size_t>(index)];
        if (won) {
            SetTerm(btnChallengeText_, "idt_ChallengeOnceMore");
            SetShown(pass_, true);
        } else {
            SetTerm(btnChallengeText_, "idt_challenage_challenage");
        }
        SetShown(lockImg_, false);
        SetShown(btnForbidImg_, false);
        SetButtonEnabled(true);
        if (engine::TextLabel* text = levelText_.Get()) {
            if (auto* rect = text->GetComponent<engine::RectPlacement>()) {
                // Only x is reset to 0. The label keeps the height it already has.
                rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
            }
            text->SetTint(OpenLevelTextColor);
        }
    }
    if (engine::Button* button = btnChallenge_.Get()) {
        // The action and index are captured by value because the handler runs after this call has
        // returned. Replace, rather than adding, keeps one tap from running the action once per
        // past opening.
        button->WhenClicked().Replace([onContentClick, index] { onContentClick(index); });
    }
}

void NormalChallengeContentField::ReMoveListener(int, const OnContentClick&) {
    if (engine::Button* button = btnChallenge_.Get()) {
        button->WhenClicked().Clear();
    }
}

nlohmann::ordered_json NormalChallengeContentField::DumpJson() const {
    // Missing labels are dumped as null. "open" is worked out from current progress, while
    // "enabled" and "locked" read what the elements show, so the two can differ until the next
    // UpdateItem.
    nlohmann::ordered_json entry;
    entry["level"] =
        levelText_ ? nlohmann::ordered_json(levelText_->Text()) : nlohmann::ordered_json(nullptr);
    entry["button"] = btnChallengeText_ ? nlohmann::ordered_json(btnChallengeText_->Text())
                                        : nlohmann::ordered_json(nullptr);
    entry["buttonTerm"] = btnChallengeText_ ? nlohmann::ordered_json(btnChallengeText_->Term())
                                            : nlohmann::ordered_json(nullptr);
    entry["open"] = IsOpen(index_);
    entry["enabled"] = btnChallenge_ && btnChallenge_->Enabled();
    entry["pass"] = IsShown(pass_);
    entry["locked"] = IsShown(lockImg_);
    entry["preview"] = previewImg_ && previewImg_->GetSprite() ? nlohmann::ordered_json(true)
                                                               : nlohmann::ordered_json(false);
    return entry;
}

}  // namespace game
