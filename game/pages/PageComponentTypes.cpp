#include "game/pages/PageComponentTypes.h"

#include "framework/ui/TemplatePage.h"
#include "framework/ui/UIManager.h"
#include "game/pages/ContentField.h"
#include "game/pages/MainPage.h"
#include "game/pages/PageDump.h"
#include "game/pages/PageShortcuts.h"
#include "game/pages/SettlePage.h"
#include "game/pages/ShopPage.h"
#include "game/pages/StartAndCashPageTypes.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Scene.h"

namespace game {

namespace {

// The shop's page while it exists, with whether it is open.
nlohmann::ordered_json ShopPageDump() {
    nlohmann::ordered_json dump = PageDump("Shop");
    if (dump.is_object()) {
        nlohmann::ordered_json section = {{"open", corvane::UIManager::IsOpened("Shop")}};
        section.update(dump);
        return section;
    }
    return dump;
}

}  // namespace

void RegisterPageComponentTypes() {
    auto& hooks = engine::AutomationHooks::Main();
    hooks.SetDumpSection("mainPage", [] { return PageDump("Main"); });
    hooks.SetDumpSection("settlePage", [] { return PageDump("Settle"); });
    hooks.SetDumpSection("shopPage", [] { return ShopPageDump(); });
    engine::ComponentTypes::Register<MainPage>(
        std::string(MainPage::kTypeName), [](MainPage& page, const auto& values, const auto& context) {
            corvane::UIBasePage::ReadPageValues(page, values, context);
            page.SetShopButtonName(values.value("shopButton", std::string()));
        });
    engine::ComponentTypes::Register<SettlePage>(
        std::string(SettlePage::kTypeName), [](SettlePage& page, const auto& values, const auto& context) {
            corvane::UIBasePage::ReadPageValues(page, values, context);
        });
    engine::ComponentTypes::Register<ShopPage>(std::string(ShopPage::kTypeName),
                                               [](ShopPage& page, const auto& values, const auto& context) {
                                                   corvane::UIBasePage::ReadPageValues(page, values, context);
                                               });
    engine::ComponentTypes::Register<ContentField>(
        std::string(ContentField::kTypeName), [](ContentField& slot, const auto& values, const auto&) {
            slot.SetRewardLockType(values.value("rewardLockType", std::string("Coin")) == "AD"
                                       ? RewardLockType::AD
                                       : RewardLockType::Coin);
        });
    engine::ComponentTypes::Register<PageShortcuts>(std::string(PageShortcuts::kTypeName));
    RegisterStartAndCashPageTypes();
}

void AddPageShortcuts(engine::Scene& scene) {
    scene.CreateObject(std::string(PageShortcuts::kTypeName)).AddComponent<PageShortcuts>();
}

}  // namespace game
