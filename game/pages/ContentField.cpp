/*
 * Drives one shop slot whose state lives in the active flags of its child objects, not in a field.
 * Lock, NoADLock, Deselect and Select each pass Show a full set of flags, so no mark of an earlier
 * look remains. CurrentState and the boolean queries read the same flags back. InitializeContent
 * binds the tap, while RefreshContent and SetPrice fill in the picture and the price.
 */
#include "game/pages/ContentField.h"

#include "framework/ui/UIConfig.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/GameController.h"
#include "game/pages/ShopItems.h"
#include "platform/base/Log.h"
#include "platform/ui/TextLabel.h"

#include <string>

namespace game {
namespace {

bool ActiveSelf(const engine::Ref<engine::SceneObject>& object) {
    return object && object->ActiveSelf();
}

void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

}  // namespace

void ContentField::OnCreated() {
    FindParts();
}

// The page may use its slots before their own creation has run (the page's object is made first),
// so every operation finds the parts on first use.
void ContentField::FindParts() {
    if (partsFound_) {
        return;
    }
    // Set first, so a slot with a missing part logs its error once and not on every call.
    partsFound_ = true;
    const auto part = [this](std::string_view name) {
        engine::SceneObject* found = Object().Find(name);
        if (!found) {
            engine::Log::Errorf("ContentField {}: no part '{}'", Object().Name(), name);
        }
        return engine::Ref<engine::SceneObject>(found);
    };
    lockedItem_ = part("lockedItem");
    noADLockedStatus_ = part("noADLockedStatus");
    lockedStatus_ = part("lockedStatus");
    check_ = part("check");
    useStatus_ = part("useStatus");
    if (engine::Ref<engine::SceneObject> item = part("contentFieldItem")) {
        contentFieldItem_ = item->GetComponent<engine::Image>();
    }
    contentFieldBtn_ = GetComponent<engine::Button>();
}

void ContentField::Show(bool tapArea, bool locked, bool available, bool unavailable, bool check, bool use) {
    FindParts();
    if (contentFieldBtn_) {
        contentFieldBtn_->SetInteractable(tapArea);
    }
    SetActive(lockedItem_, locked);
    SetActive(lockedStatus_, available);
    SetActive(noADLockedStatus_, unavailable);
    SetActive(check_, check);
    SetActive(useStatus_, use);
}

void ContentField::Lock() {
    // The flags read tap area, locked, available, unavailable, check, use. This look shows the
    // lock with the available mark and still takes taps.
    Show(true, true, true, false, false, false);
}

void ContentField::NoADLock() {
    Show(false, true, false, true, false, false);
}

void ContentField::Deselect() {
    Show(true, false, false, false, false, true);
}

void ContentField::Select() {
    Show(true, false, false, false, true, false);
}

void ContentField::InitializeContent(int index, std::function<void(int)> onUseClick) {
    FindParts();
    if (!contentFieldBtn_) {
        return;
    }
    // Drops the handler added by the previous call, so binding a slot again leaves one handler
    // with the new index and not two firing per tap.
    contentFieldBtn_->WhenClicked().Remove(tapAction_);
    // The callback is invoked without a test, and an empty std::function throws
    // std::bad_function_call when called, so callers must pass a callable one.
    tapAction_ = contentFieldBtn_->WhenClicked().Add(
        [index, onUseClick = std::move(onUseClick)] { onUseClick(index); });
}

void ContentField::RefreshContent(int index, ItemType skinTypeChosen) {
    FindParts();
    const PuzzleDatabase* database = GameController::LevelDatabase();
    auto config = ConfigManager::UIConfig();
    if (!database || !config || !contentFieldItem_) {
        return;
    }
    // An index without a catalogue entry leaves the present picture in place.
    if (const std::optional<ShopEntry> entry = ShopItems::Entry(*database, skinTypeChosen, index)) {
        contentFieldItem_->SetSprite(config->GetSpriteByName(entry->shopSprite));
    }
}

void ContentField::SetPrice(int price) {
    const std::string text = std::to_string(price);
    // A lambda cannot name itself, so it receives itself as `self` in order to recurse. The walk
    // starts at the slot's own object and goes through all levels below, so several labels of that
    // name all get the price.
    const auto visit = [&text](const auto& self, engine::SceneObject& object) -> void {
        if (object.Name() == PriceTextName) {
            if (auto* label = object.GetComponent<engine::TextLabel>()) {
                label->SetText(text);
            }
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            self(self, object.Child(i));
        }
    };
    visit(visit, Object());
}

bool ContentField::IsLocked() const {
    // The queries do not look the parts up. Before the first lookup the references are empty, so
    // they return false and CurrentState gives Owned.
    return ActiveSelf(lockedItem_);
}

bool ContentField::IsInUse() const {
    return ActiveSelf(check_);
}

bool ContentField::IsOwnedNotInUse() const {
    return ActiveSelf(useStatus_);
}

ContentField::State ContentField::CurrentState() const {
    if (IsLocked()) {
        // Both locked looks show lockedItem_, so the second flag tells them apart: after NoADLock
        // it is on and the state is Unavailable, after Lock it is off and the state is Locked.
        return ActiveSelf(noADLockedStatus_) ? State::Unavailable : State::Locked;
    }
    return IsInUse() ? State::InUse : State::Owned;
}

std::string_view ContentField::StateName(State state) {
    switch (state) {
        case State::Locked:
            return "locked";
        case State::Unavailable:
            return "unavailable";
        case State::Owned:
            return "owned";
        case State::InUse:
            return "inUse";
    }
    return "locked";
}

}  // namespace game
