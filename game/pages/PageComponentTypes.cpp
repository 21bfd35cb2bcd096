#include "game/pages/PageComponentTypes.h"

#include "framework/ui/TemplatePage.h"
#include "framework/ui/UIManager.h"
#include "game/pages/ExtraBottlePage.h"
#include "game/pages/InfoPage.h"
#include "game/pages/MainPage.h"
#include "game/pages/PageShortcuts.h"
#include "game/pages/SettlePage.h"
#include "game/pages/SpeedUpPage.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Scene.h"

namespace game {

namespace {

nlohmann::ordered_json PageDump(std::string_view name) {
    const auto& pages = corvane::UIManager::Pages();
    auto found = pages.find(name);
    auto* page = found == pages.end() ? nullptr : dynamic_cast<corvane::TemplatePage*>(found->second.Get());
    return page ? page->DumpJson() : nlohmann::ordered_json(nullptr);
}

// A page whose template values are only the page manager's own.
template <typename Page>
void RegisterPlainPage() {
    engine::ComponentTypes::Register<Page>(std::string(Page::kTypeName),
                                           [](Page& page, const auto& values, const auto& context) {
                                               corvane::UIBasePage::ReadPageValues(page, values, context);
                                           });
}

}  // namespace

void RegisterPageComponentTypes() {
    auto& hooks = engine::AutomationHooks::Main();
    hooks.SetDumpSection("mainPage", [] { return PageDump("Main"); });
    hooks.SetDumpSection("settlePage", [] { return PageDump("Settle"); });
    hooks.SetDumpSection("extraBottlePage", [] { return PageDump("ExtraBottle"); });
    hooks.SetDumpSection("speedUpPage", [] { return PageDump("SpeedUp"); });
    hooks.SetDumpSection("infoPage", [] { return PageDump("Info"); });
    engine::ComponentTypes::Register<MainPage>(
        std::string(MainPage::kTypeName), [](MainPage& page, const auto& values, const auto& context) {
            corvane::UIBasePage::ReadPageValues(page, values, context);
            page.SetShopButtonName(values.value("shopButton", std::string()));
        });
    engine::ComponentTypes::Register<SettlePage>(
        std::string(SettlePage::kTypeName), [](SettlePage& page, const auto& values, const auto& context) {
            corvane::UIBasePage::ReadPageValues(page, values, context);
        });
    RegisterPlainPage<ExtraBottlePage>();
    RegisterPlainPage<SpeedUpPage>();
    RegisterPlainPage<InfoPage>();
    engine::ComponentTypes::Register<PageShortcuts>(std::string(PageShortcuts::kTypeName));
}

void AddPageShortcuts(engine::Scene& scene) {
    scene.CreateObject(std::string(PageShortcuts::kTypeName)).AddComponent<PageShortcuts>();
}

}  // namespace game
