/*
 * Makes the start, splash, tips, record and test pages and their cells known to the engine by type
 * name, each with a reader for its template values where it has any. The same call adds a state
 * dump section per page. Plain pages share RegisterPlainPage; the record and test pages need
 * readers of their own, because each also takes the name of a template for its entries.
 */
#include "game/pages/StartAndCashPageTypes.h"

#include <string>

#include "framework/ui/UIBasePage.h"
#include "game/pages/PageDump.h"
#include "game/pages/RecordContentField.h"
#include "game/pages/RecordPage.h"
#include "game/pages/SplashPage.h"
#include "game/pages/StartPage.h"
#include "game/pages/TestItem.h"
#include "game/pages/TestPage.h"
#include "game/pages/TipsPage.h"
#include "game/pages/WalletContentField.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/core/ComponentTypes.h"

namespace game {
namespace {

// For pages whose template values are all covered by UIBasePage::ReadPageValues. A page with a
// value of its own needs a separate registration, or that value would be ignored.
template <typename Page>
void RegisterPlainPage() {
    engine::ComponentTypes::Register<Page>(std::string(Page::kTypeName),
                                           [](Page& page, const auto& values, const auto& context) {
                                               corvane::UIBasePage::ReadPageValues(page, values, context);
                                           });
}

}  // namespace

void RegisterStartAndCashPageTypes() {
    auto& hooks = engine::AutomationHooks::Main();
    // The lambdas call PageDump when a dump is taken, not now, so each section shows the page's
    // state at that moment.
    hooks.SetDumpSection("startPage", [] { return PageDump("Start"); });
    hooks.SetDumpSection("splashPage", [] { return PageDump("Splash"); });
    hooks.SetDumpSection("tipsPage", [] { return PageDump("Tips"); });
    hooks.SetDumpSection("recordPage", [] { return PageDump("Record"); });
    hooks.SetDumpSection("testPage", [] { return PageDump("Test"); });

    RegisterPlainPage<StartPage>();
    RegisterPlainPage<SplashPage>();
    RegisterPlainPage<TipsPage>();
    engine::ComponentTypes::Register<RecordPage>(
        std::string(RecordPage::kTypeName), [](RecordPage& page, const auto& values, const auto& context) {
            corvane::UIBasePage::ReadPageValues(page, values, context);
            // A template without this key sets an empty name instead of failing.
            page.SetRecordContentField(values.value("recordContentField", std::string()));
        });
    engine::ComponentTypes::Register<TestPage>(
        std::string(TestPage::kTypeName), [](TestPage& page, const auto& values, const auto& context) {
            corvane::UIBasePage::ReadPageValues(page, values, context);
            page.SetTestItemTemplate(values.value("testItemTemplate", std::string()));
        });
    // The cells are registered without a reader, so they take no values from the template here.
    engine::ComponentTypes::Register<RecordContentField>(std::string(RecordContentField::kTypeName));
    engine::ComponentTypes::Register<WalletContentField>(std::string(WalletContentField::kTypeName));
    engine::ComponentTypes::Register<TestItem>(std::string(TestItem::kTypeName));
}

}  // namespace game
