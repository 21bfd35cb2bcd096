/*
 * Builds a horizontal strip of challenge entries from a template and turns a tap on one into the
 * chosen level index plus the opening of the next page. OnOpen builds the entries only when the
 * running GameController has not yet recorded a build, then refreshes them at every opening. An
 * entry's position in normalContentFields_ is also its level index, and the update, tap, close and
 * dump code all rely on that. Close removes the tap actions, and the next OnOpen puts them back
 * through UpdateItems.
 */
#include "game/pages/NormalChallengePage.h"

#include "framework/core/Messenger.h"
#include "framework/record/RecordManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/GameController.h"
#include "game/pages/OpenPage.h"
#include "game/pages/PageSounds.h"
#include "game/pages/RunningLevelFlow.h"
#include "platform/base/Log.h"
#include "platform/core/Prefab.h"

namespace game {

void NormalChallengePage::OnPageCreated() {
    animation_.Attach(*this, {.fadeInSeconds = 0.5f, .scaleInSeconds = 0.3f, .scaleOutSeconds = 0.3f});
    if (engine::RectPlacement* strip = contentFieldFather_.Get()) {
        // The strip is made exactly as wide as its entries: 9 entries of 200 give 1800. The height
        // is kept.
        strip->SetSize({static_cast<float>(normalContentFieldsAmount_) * EntryWidth, strip->Size().y});
    }
}

void NormalChallengePage::OnOpen() {
    GameController* controller = RunningLevelFlow();
    // The flag is kept by the controller, not the page, so a page that outlives a game scene
    // builds again for the next controller. Without a running controller nothing is built, and
    // only existing entries are refreshed.
    if (controller && !controller->IsNormalChallengePageInit()) {
        InitItems();
        controller->SetIsNormalChallengePageInit(true);
    }
    animation_.PlayOpen();
    UpdateItems();
}

void NormalChallengePage::InitItems() {
    engine::SceneObject* strip = contentFieldFather_.Object();
    if (!strip) {
        return;
    }
    ++builds_;
    // A list built by an earlier game scene belongs to that run: this run makes its own.
    for (const engine::Ref<NormalChallengeContentField>& old : normalContentFields_) {
        // Entries whose object is already gone test as empty and are skipped. The clear() below
        // then drops the references, so new entries start again at position 0.
        if (old) {
            engine::Destroy(old->Object());
        }
    }
    normalContentFields_.clear();
    for (int i = 0; i < normalContentFieldsAmount_; ++i) {
        engine::SceneObject* entry = engine::Prefabs::Instantiate(normalContentFieldTemplate_, strip);
        if (!entry) {
            break;
        }
        entry->SetName(std::to_string(i));
        if (auto* rect = entry->GetComponent<engine::RectPlacement>()) {
            // Both anchors sit at the middle of the strip's left edge, so x is measured from
            // there. The extra 0.5 aims at the middle of each slot: entry 0 at 100, entry 1 at
            // 300, entry 8 at 1700.
            rect->SetAnchorMin({0.0f, 0.5f});
            rect->SetAnchorMax({0.0f, 0.5f});
            rect->SetAnchoredPosition(
                {EntryWidth * (static_cast<float>(i) + 0.5f), rect->AnchoredPosition().y});
        }
        auto* field = entry->GetComponent<NormalChallengeContentField>();
        if (!field) {
            engine::Log::Errorf("NormalChallengePage: the entry template '{}' has no {}",
                                normalContentFieldTemplate_, NormalChallengeContentField::kTypeName);
        }
        // An entry without the component is still stored, as an empty reference. Leaving it out
        // would shift all later entries to a wrong level index.
        normalContentFields_.emplace_back(field);
        if (field) {
            field->InitItem(i);
        }
    }
}

void NormalChallengePage::UpdateItems() {
    for (std::size_t i = 0; i < normalContentFields_.size(); ++i) {
        if (NormalChallengeContentField* field = normalContentFields_[i].Get()) {
            // The handler captures this page, and the index comes back from the entry as the
            // argument.
            field->UpdateItem(static_cast<int>(i), [this](int index) { OnContentButtonClick(index); });
        }
    }
}

void NormalChallengePage::OnContentButtonClick(int index) {
    PlayClickSound();
    // The choice is stored before the next page opens, so code run by that opening already finds
    // the new index.
    GameController::SetCurNormalChallengeLevelIndex(index);
    corvane::UIManager::Close(*this);
    OpenPage(&corvane::UIConfig::FirstNormalChallenge);
}

void NormalChallengePage::Close() {
    // Tap actions go first, so an entry tapped while the closing animation plays cannot choose a
    // level on a page that is on its way out.
    for (std::size_t i = 0; i < normalContentFields_.size(); ++i) {
        if (NormalChallengeContentField* field = normalContentFields_[i].Get()) {
            field->ReMoveListener(static_cast<int>(i), {});
        }
    }
    PlayClickSound();
    animation_.PlayClose([this] { corvane::UIManager::Close(*this); });
}

void NormalChallengePage::OnClick() {
    PlayClickSound();
    const int level = corvane::RecordManager::Data().NormalChallengeIndex;
    GameController::SetCurNormalChallengeLevelIndex(level);
    GameController::SetEnterNormalChallengeLevel(true);
    if (GameController* controller = RunningLevelFlow()) {
        controller->StartNormalChallengeLevel(level);
    }
    corvane::Messenger<bool>::Broadcast("OnEnterChallengeLevel", true);
    corvane::UIManager::Close(*this);
}

engine::SceneObject* NormalChallengePage::EntryList::AddressedObject(std::optional<std::size_t> index) const {
    const auto& entries = page_->normalContentFields_;
    // No index addresses the strip itself. An index past the end, or one whose entry is empty,
    // gives nullptr.
    if (!index) {
        return page_->contentFieldFather_.Object();
    }
    NormalChallengeContentField* entry = *index < entries.size() ? entries[*index].Get() : nullptr;
    return entry ? &entry->Object() : nullptr;
}

nlohmann::ordered_json NormalChallengePage::EntryList::DumpValue() const {
    nlohmann::ordered_json entries = nlohmann::ordered_json::array();
    for (const engine::Ref<NormalChallengeContentField>& field : page_->normalContentFields_) {
        entries.push_back(field ? field->DumpJson() : nlohmann::ordered_json(nullptr));
    }
    return entries;
}

}  // namespace game
