/*
 * Gives testers two script commands and a console section, both working on page names looked up in
 * UIConfig's field list. Each script command is registered as a check, which returns a complaint
 * or nothing, and an action that does the work. The open-page command and the console buttons meet
 * in OpenPageByField, so a name is resolved the same way from either side.
 */
#include "game/pages/TesterCommands.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/CorvaneManager.h"
#include "framework/debug/GMManager.h"
#include "framework/time/TimeManager.h"
#include "framework/ui/UIConfig.h"
#include "game/pages/OpenPage.h"
#include "platform/app/automation/ScriptExtensions.h"
#include "platform/debugui/ConsoleUi.h"

namespace game {
namespace {

using Arguments = engine::ScriptExtensions::Arguments;

// Compares the whole name, case included, so 'record' does not find a field called 'Record'.
std::optional<corvane::UIConfig::PageTemplate> FieldNamed(std::string_view name) {
    for (const auto& [field, page] : corvane::UIConfig::PageFields()) {
        if (field == name) {
            return page;
        }
    }
    return std::nullopt;
}

std::optional<std::string> CheckOpenPage(const Arguments& args) {
    if (args.size() != 1) {
        return "open-page needs one page, a field of UIConfig, e.g. 'open-page Record'";
    }
    if (!FieldNamed(args[0])) {
        return fmt::format("open-page: '{}' is not a page of UIConfig", args[0]);
    }
    return std::nullopt;
}

std::optional<float> ParseScale(const std::string& text) {
    float scale = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    // from_chars stops at the first character it cannot use, so '0.5x' yields 0.5 with the end
    // short of the text and is refused. It also reads 'inf' and 'nan', which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(scale) || scale < 0.0f) {
        return std::nullopt;
    }
    return scale;
}

std::optional<std::string> CheckTimeScale(const Arguments& args) {
    if (args.size() != 1 || !ParseScale(args[0])) {
        return "time-scale needs one number of at least 0, e.g. 'time-scale 0'";
    }
    return std::nullopt;
}

void DrawTesterPagesSection() {
    engine::ConsoleUi::Gap(10);
    engine::ConsoleUi::Text("测试页面（游戏内不会自动打开）");
    for (std::string_view page : TesterPages) {
        if (engine::ConsoleUi::Button(fmt::format("打开 {}", page))) {
            OpenPageByField(page);
        }
    }
}

// Before any script is read: the app reads its script before the game starts.
[[maybe_unused]] const bool kScriptCommandsRegistered = [] {
    engine::ScriptExtensions::Register(
        "open-page", CheckOpenPage, [](const Arguments& args, std::string& whyNot) {
            if (OpenPageByField(args[0])) {
                return true;
            }
            whyNot = fmt::format("open-page: the page {} could not be opened", args[0]);
            return false;
        });
    engine::ScriptExtensions::Register("time-scale", CheckTimeScale, [](const Arguments& args, std::string&) {
        // The dereference relies on CheckTimeScale having accepted these same arguments.
        corvane::TimeManager::SetSpeed(*ParseScale(args[0]));
        return true;
    });
    // The value itself is of no use; it lets the registrations run as part of initialising a
    // constant.
    return true;
}();

}  // namespace

bool OpenPageByField(std::string_view field) {
    const auto page = FieldNamed(field);
    return page && OpenPage(*page) != nullptr;
}

void AddTesterPagesConsoleSection() {
    // The section is added only when there is a build config and it enables GM.
    if (auto buildConfig = corvane::CorvaneManager::BuildConfig(); buildConfig && buildConfig->IsGMEnabled) {
        corvane::GMManager::OnDrawInstruct.Add(TesterPagesSectionName, DrawTesterPagesSection);
    }
}

}  // namespace game
