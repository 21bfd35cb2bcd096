/*
 * Renders one calendar day: ShowReward picks the icon and count, and the three status methods hand
 * SetLook a fixed set of flags. These entry points go through Bind, which looks the child elements
 * up once, so it does not matter whether creation or first use comes first. A missing child leaves
 * an empty reference, which the code skips when it is used. DumpJson reads icon, text and button
 * back from the elements, while the state comes from status_.
 */
#include "game/pages/ChallengePageContentField.h"

#include "framework/ui/PageElement.h"

namespace game {
namespace {

template <typename T>
engine::Ref<T> ChildComponent(const engine::SceneObject& slot, std::string_view name) {
    // The result is an empty reference both when the child is missing and when it lacks a
    // component of this type.
    engine::SceneObject* object = corvane::page_detail::FindElement(slot, name);
    return engine::Ref<T>(object ? object->GetComponent<T>() : nullptr);
}

template <typename T>
void SetShown(const engine::Ref<T>& element, bool shown) {
    if (T* component = element.Get()) {
        component->Object().SetActive(shown);
    }
}

template <typename T>
bool IsShown(const engine::Ref<T>& element) {
    return element && element->Object().ActiveSelf();
}

const char* StatusName(ChallengePageContentField::Status status) {
    switch (status) {
        case ChallengePageContentField::Status::Taken:
            return "taken";
        case ChallengePageContentField::Status::Available:
            return "available";
        case ChallengePageContentField::Status::Default:
            break;
    }
    // Placed after the switch so that a value outside the enum gets a name too.
    return "default";
}

}  // namespace

void ChallengePageContentField::OnCreated() {
    Bind();
}

// The calendar may mark its days before the slots' own creation has run.
void ChallengePageContentField::Bind() {
    if (bound_) {
        return;
    }
    // Set before the lookups, so they run once even if a child is not found; such a child is not
    // searched for again.
    bound_ = true;
    const engine::SceneObject& slot = Object();
    indexText_ = ChildComponent<engine::TextLabel>(slot, "indexText");
    rewardText_ = ChildComponent<engine::TextLabel>(slot, "rewardText");
    undoImage_ = ChildComponent<engine::Image>(slot, "undoImage");
    bottleImage_ = ChildComponent<engine::Image>(slot, "bottleImage");
    availableImage_ = ChildComponent<engine::Image>(slot, "availableImage");
    btnGet_ = ChildComponent<engine::Button>(slot, "btnGet");
    check_ = ChildComponent<engine::Image>(slot, "check");
    std::vector<UIEffect*> effects;
    slot.GetComponentsInChildren(effects, true);
    for (UIEffect* effect : effects) {
        slotEffects_.emplace_back(effect);
    }
}

void ChallengePageContentField::RewardGetStatus() {
    SetLook(Status::Taken, 1.0f, false, true, false);
}

void ChallengePageContentField::DefaultStatus() {
    SetLook(Status::Default, 0.0f, false, false, false);
}

void ChallengePageContentField::NowAvailable() {
    // Shares effect factor 0 with the default look, so the marker image and the enabled button are
    // what set an available day apart.
    SetLook(Status::Available, 0.0f, true, false, true);
}

void ChallengePageContentField::SetLook(Status status, float effectFactor, bool buttonInteractable,
                                        bool checked, bool available) {
    Bind();
    // Stored whether or not the elements exist, so the dump reports the state even for a slot with
    // missing children.
    status_ = status;
    for (const engine::Ref<UIEffect>& effect : slotEffects_) {
        if (UIEffect* live = effect.Get()) {
            live->SetEffectFactor(effectFactor);
        }
    }
    if (engine::Button* button = btnGet_.Get()) {
        button->SetInteractable(buttonInteractable);
    }
    SetShown(check_, checked);
    SetShown(availableImage_, available);
}

void ChallengePageContentField::ShowReward(bool bottle, int count) {
    Bind();
    SetShown(bottleImage_, bottle);
    // The two icons get opposite values, which lets DumpJson read the kind of reward back from
    // them.
    SetShown(undoImage_, !bottle);
    if (engine::TextLabel* text = rewardText_.Get()) {
        text->SetText("X" + std::to_string(count));
    }
}

nlohmann::ordered_json ChallengePageContentField::DumpJson() const {
    nlohmann::ordered_json slot;
    slot["state"] = StatusName(status_);
    // The bottle is tested first, so it wins if both icons are shown; with neither shown the icon
    // is null.
    slot["icon"] = IsShown(bottleImage_) ? nlohmann::ordered_json("bottle")
                   : IsShown(undoImage_) ? nlohmann::ordered_json("undo")
                                         : nlohmann::ordered_json(nullptr);
    slot["reward"] =
        rewardText_ ? nlohmann::ordered_json(rewardText_->Text()) : nlohmann::ordered_json(nullptr);
    slot["interactable"] = btnGet_ && btnGet_->Interactable();
    return slot;
}

}  // namespace game
