#include "game/pages/TestPage.h"

#include "framework/ui/UIManager.h"
#include "game/flow/GameController.h"
#include "game/pages/ListCells.h"
#include "game/pages/PageSound.h"
#include "platform/base/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"

namespace game {

void TestPage::OnOpen() {
    const PuzzleDatabase* database = GameController::LevelDatabase();
    UpdateItems(database ? database->cashRules : std::vector<CashRuleData>{});
}

void TestPage::UpdateItems(const std::vector<CashRuleData>& data) {
    for (const auto& item : testItems_.Cells()) {
        if (item) {
            // Out of the list at once, so the new entries take the names and places of the old.
            item->Object().SetActive(false);
            item->Object().SetName("");
            engine::Destroy(item->Object());
        }
    }
    // The entries made here are kept in the list, so that the next opening replaces them
    // instead of adding a second set.
    testItems_.Clear();
    if (data.empty()) {
        return;
    }
    const auto item = testItemTemplatePath_.empty() ? nullptr : engine::Prefabs::Load(testItemTemplatePath_);
    engine::SceneObject* parent = testItemsParent_.Get();
    if (!item || !parent) {
        engine::Log::Warning("TestPage: no entries without the entry template and its parent");
        return;
    }
    // Cells are stacked from the parent's top; it shrinks back to nothing first.
    if (auto* list = parent->GetComponent<engine::RectPlacement>()) {
        list->SetSize({list->Size().x, 0.0f});
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        engine::SceneObject& made = MakeListCell(*item, *parent, static_cast<int>(i));
        auto* testItem = made.GetComponent<TestItem>();
        if (!testItem) {
            continue;
        }
        testItems_.Add(*testItem);
        testItem->UpdateItem(static_cast<std::int32_t>(i), 0.0f, 0.0f,
                             [page = engine::Ref<TestPage>(this)](std::int32_t index) {
                                 if (page) {
                                     page->OnWithdrawClick(index);
                                 }
                             });
    }
}

void TestPage::OnWithdrawClick(std::int32_t index) {
    PlayClickSound();
    withdrawClicks_.push_back(index);
    engine::Log::Infof("TestPage: withdrawing entry {} is not available", index);
}

void TestPage::Close() {
    PlayClickSound();
    corvane::UIManager::Close(*this);
}

nlohmann::ordered_json TestPage::WalletDump() const {
    return wallet_ ? wallet_->DumpJson() : nlohmann::ordered_json(nullptr);
}

}  // namespace game
