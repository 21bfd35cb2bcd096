/*
 * Registers named sections with the automation hooks, each as a function instead of a finished
 * value, so that the state is read when the section is called and not at registration.
 */
#include "game/flow/StateDumpSections.h"

#include <string>

#include "framework/record/GameSettingsPrefs.h"
#include "framework/record/RecordManager.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/UIManager.h"
#include "game/flow/ConfigManager.h"
#include "game/flow/GameController.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/ui/OnScreenTexts.h"

namespace game {
namespace {

// Starts from an empty object so that the result is an object even with no fields to list. Each
// field is a pointer to a member of the configuration, which selects the page to ask about. The
// configuration is tested first, so without one each page reads false.
nlohmann::ordered_json PagesJson() {
    nlohmann::ordered_json pages = nlohmann::ordered_json::object();
    const auto config = ConfigManager::UIConfig();
    for (const auto& [name, field] : corvane::UIConfig::PageFields()) {
        pages[std::string(name)] = config && corvane::UIManager::IsOpened((*config).*field);
    }
    return pages;
}

}  // namespace

void RegisterStateDumpSections() {
    engine::AutomationHooks& hooks = engine::AutomationHooks::Main();
    hooks.SetDumpSection("record", [] { return corvane::RecordManager::DumpJson(); });
    hooks.SetDumpSection("settings", [] { return corvane::GameSettingsPrefs::DumpJson(); });
    hooks.SetDumpSection("level", [] { return GameController::DumpJson(); });
    hooks.SetDumpSection("pages", [] { return PagesJson(); });
    hooks.SetDumpSection("timeScale", [] { return corvane::TimeManager::DumpJson(); });
    hooks.SetDumpSection("texts", [] { return engine::OnScreenTextsJson(); });
}

}  // namespace game
