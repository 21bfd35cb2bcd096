#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/ui/PageCellList.h"
#include "framework/ui/TemplatePage.h"
#include "game/board/model/CatalogueData.h"
#include "game/pages/TestItem.h"
#include "game/pages/WalletContentField.h"
#include "platform/core/Ref.h"

namespace game {

// The trial wallet for testers: the wallet entry and one entry per cash rule of the level
// database, each with a withdraw button. Withdrawing is not part of the game yet, so the buttons
// do nothing.
class TestPage : public corvane::TemplatePage {
public:
    static constexpr std::string_view kTypeName = "TestPage";

    // Lists the database's cash rules afresh.
    void OnOpen() override;

    // Destroys the entries made before and makes one per rule; none for no rules.
    void UpdateItems(const std::vector<CashRuleData>& data);
    void OnWithdrawClick(std::int32_t index);
    void Close();

    const std::vector<engine::Ref<TestItem>>& TestItems() const { return testItems_.Cells(); }

    // Template value: the entry template's resource path.
    void SetTestItemTemplate(std::string resourcePath) { testItemTemplatePath_ = std::move(resourcePath); }

private:
    nlohmann::ordered_json WalletDump() const;

    corvane::PageButton closeBtn_{this, "closeBtn", &TestPage::Close, "buttons/close"};
    corvane::PageElement<engine::SceneObject> testItemsParent_{this, "testItems"};
    corvane::PageElement<WalletContentField> wallet_{this, "wallet"};
    corvane::PageDumpValue walletDump_{this, "wallet", [this] { return WalletDump(); }};
    corvane::PageDumpValue itemCountDump_{this, "itemCount", [this] { return testItems_.Count(); }};
    corvane::PageCellList<TestItem> testItems_{this, "testItems", "testItems",
                                               [](const TestItem& item) { return item.DumpJson(); }};
    corvane::PageDumpValue withdrawClicksDump_{this, "withdrawClicks", [this] { return withdrawClicks_; }};

    std::string testItemTemplatePath_;
    nlohmann::ordered_json withdrawClicks_ = nlohmann::ordered_json::array();
};

}  // namespace game
