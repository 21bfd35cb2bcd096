/*
 * Registers the game's page components under their type names and connects their dump sections to
 * the automation hooks. Each registration may carry a reader that copies template values into a
 * new component. For pages that reader starts with the shared ReadPageValues and then adds the
 * page's own keys. RegisterPageComponentTypes is the entry point and calls the helpers for the
 * series, start and cash pages and the guide. AddPageShortcuts is separate: it puts a shortcuts
 * object into a given scene.
 */
#include "game/pages/PageComponentTypes.h"

#include "framework/ui/TemplatePage.h"
#include "framework/ui/UIManager.h"
#include "game/board/GuideController.h"
#include "game/pages/ChallengeLevelExitPage.h"
#include "game/pages/ChallengeLevelFailedPage.h"
#include "game/pages/ChallengeLevelSettlePage.h"
#include "game/pages/ChallengePage.h"
#include "game/pages/ChallengePageContentField.h"
#include "game/pages/ContentField.h"
#include "game/pages/ExtraBottlePage.h"
#include "game/pages/FirstNormalChallengePage.h"
#include "game/pages/InfoPage.h"
#include "game/pages/MainPage.h"
#include "game/pages/NormalChallengeContentField.h"
#include "game/pages/NormalChallengePage.h"
#include "game/pages/NormalChallengeSettlePage.h"
#include "game/pages/NowAvailableImage.h"
#include "game/pages/PageDump.h"
#include "game/pages/PageShortcuts.h"
#include "game/pages/SettlePage.h"
#include "game/pages/ShopPage.h"
#include "game/pages/SpeedUpPage.h"
#include "game/pages/StartAndCashPageTypes.h"
#include "game/pages/UIEffect.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"

namespace game {

namespace {

// A page whose template values are only the page manager's own.
template <typename Page>
void RegisterPage() {
    // Works for a page type that derives from UIBasePage and has a kTypeName. A page with template
    // keys of its own needs a separate registration, as ChallengeLevelSettlePage has below, or
    // those keys are never read.
    engine::ComponentTypes::Register<Page>(std::string(Page::kTypeName),
                                           [](Page& page, const auto& values, const auto& context) {
                                               corvane::UIBasePage::ReadPageValues(page, values, context);
                                           });
}

// The pages of the two challenge series and their parts.
void RegisterSeriesPages() {
    auto& hooks = engine::AutomationHooks::Main();
    // The dump is built when the section is asked for, not here, so it reflects the page at that
    // moment. The first string is the section's key in the output, and the second is the name
    // handed to PageDump.
    hooks.SetDumpSection("challengePage", [] { return PageDump("Challenge"); });
    hooks.SetDumpSection("challengeLevelSettlePage", [] { return PageDump("ChallengeLevelSettle"); });
    hooks.SetDumpSection("challengeLevelFailedPage", [] { return PageDump("ChallengeLevelFailed"); });
    hooks.SetDumpSection("challengeLevelExitPage", [] { return PageDump("ChallengeLevelExit"); });
    hooks.SetDumpSection("normalChallengePage", [] { return PageDump("NormalChallenge"); });
    hooks.SetDumpSection("firstNormalChallengePage", [] { return PageDump("FirstNormalChallenge"); });
    hooks.SetDumpSection("normalChallengeLevelSettlePage",
                         [] { return PageDump("NormalChallengeLevelSettle"); });
    RegisterPage<ChallengePage>();
    RegisterPage<ChallengeLevelFailedPage>();
    RegisterPage<ChallengeLevelExitPage>();
    RegisterPage<FirstNormalChallengePage>();
    RegisterPage<NormalChallengeSettlePage>();
    engine::ComponentTypes::Register<ChallengeLevelSettlePage>(
        std::string(ChallengeLevelSettlePage::kTypeName),
        [](ChallengeLevelSettlePage& page, const auto& values, const auto& context) {
            corvane::UIBasePage::ReadPageValues(page, values, context);
            // The page's current value serves as the default, so a template without this key
            // leaves the setting as the class initialised it.
            page.SetDoubleReward(values.value("doubleReward", page.DoubleReward()));
        });
    engine::ComponentTypes::Register<NormalChallengePage>(
        std::string(NormalChallengePage::kTypeName),
        [](NormalChallengePage& page, const auto& values, const auto& context) {
            corvane::UIBasePage::ReadPageValues(page, values, context);
            // A template without this key keeps the class default of 9 entries. The amount must be
            // set before the page is created, because the strip's width is worked out from it
            // then.
            page.SetNormalContentFieldsAmount(
                values.value("normalContentFieldsAmount", page.NormalContentFieldsAmount()));
            // Here the default is an empty path, not the current value, so a template meant to
            // show entries has to name its entry template.
            page.SetNormalContentFieldTemplate(values.value("normalContentFieldTemplate", std::string()));
        });
    // Registered without a reader, because these components take no template values. The list
    // entries get their content from code instead, as NormalChallengeContentField does through
    // InitItem and UpdateItem.
    engine::ComponentTypes::Register<ChallengePageContentField>(
        std::string(ChallengePageContentField::kTypeName));
    engine::ComponentTypes::Register<NormalChallengeContentField>(
        std::string(NormalChallengeContentField::kTypeName));
    engine::ComponentTypes::Register<NowAvailableImage>(std::string(NowAvailableImage::kTypeName));
    engine::ComponentTypes::Register<UIEffect>(
        std::string(UIEffect::kTypeName), [](UIEffect& effect, const auto& values, const auto&) {
            // The tint is converted only when the key is present, so an effect without one keeps
            // the tint it has. The factor below gets the same result by passing its current value
            // as the default.
            if (values.contains("effectTint")) {
                const glm::vec4 tint = engine::JsonToColor(values["effectTint"]);
                effect.SetEffectTint({tint.r, tint.g, tint.b, tint.a});
            }
            effect.SetEffectFactor(values.value("effectFactor", effect.EffectFactor()));
        });
}

// The shop's page while it exists, with whether it is open.
nlohmann::ordered_json ShopPageDump() {
    nlohmann::ordered_json dump = PageDump("Shop");
    // Only an object can take the extra key. Any other result is passed on unchanged, without an
    // "open" entry.
    if (dump.is_object()) {
        // "open" is put in first and the page's values are merged after it. ordered_json keeps
        // insertion order, so "open" leads the section. If the page's dump had a key of the same
        // name, update() would let that one win.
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
    hooks.SetDumpSection("extraBottlePage", [] { return PageDump("ExtraBottle"); });
    hooks.SetDumpSection("speedUpPage", [] { return PageDump("SpeedUp"); });
    hooks.SetDumpSection("infoPage", [] { return PageDump("Info"); });
    hooks.SetDumpSection("shopPage", [] { return ShopPageDump(); });
    engine::ComponentTypes::Register<MainPage>(
        std::string(MainPage::kTypeName), [](MainPage& page, const auto& values, const auto& context) {
            corvane::UIBasePage::ReadPageValues(page, values, context);
            // Without the key the name is set to an empty string, replacing whatever the page held
            // before.
            page.SetShopButtonName(values.value("shopButton", std::string()));
        });
    engine::ComponentTypes::Register<SettlePage>(
        std::string(SettlePage::kTypeName), [](SettlePage& page, const auto& values, const auto& context) {
            corvane::UIBasePage::ReadPageValues(page, values, context);
        });
    RegisterPage<ExtraBottlePage>();
    RegisterPage<SpeedUpPage>();
    RegisterPage<InfoPage>();
    RegisterSeriesPages();
    engine::ComponentTypes::Register<ShopPage>(std::string(ShopPage::kTypeName),
                                               [](ShopPage& page, const auto& values, const auto& context) {
                                                   corvane::UIBasePage::ReadPageValues(page, values, context);
                                               });
    engine::ComponentTypes::Register<ContentField>(
        std::string(ContentField::kTypeName), [](ContentField& slot, const auto& values, const auto&) {
            // Only the exact text "AD" selects the AD lock. A missing key or any other spelling,
            // such as "ad", gives Coin.
            slot.SetRewardLockType(values.value("rewardLockType", std::string("Coin")) == "AD"
                                       ? RewardLockType::AD
                                       : RewardLockType::Coin);
        });
    engine::ComponentTypes::Register<PageShortcuts>(std::string(PageShortcuts::kTypeName));
    RegisterStartAndCashPageTypes();
    // The first-level guide lives on the main page's canvas.
    GuideController::RegisterComponentType();
}

void AddPageShortcuts(engine::Scene& scene) {
    // The new object is named after the component type, so it can be recognised by that name in
    // the scene. Each call adds another object, so call this once per scene.
    scene.CreateObject(std::string(PageShortcuts::kTypeName)).AddComponent<PageShortcuts>();
}

}  // namespace game
