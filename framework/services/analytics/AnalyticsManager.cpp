/*
 * Passes sign-in, level and reward-button reports to one bound handler and keeps a copy of each
 * for the state dump. Init picks the handler and goes through InitWith, which binds it before
 * Start registers the dump section and starts the handler. Each report method asks CurrentHandler
 * first, notes the report and then calls the handler's method of the same name. The binding and
 * the report list are function-local statics that last for the whole run, so ResetForTests has to
 * clear both.
 */
#include "framework/services/analytics/AnalyticsManager.h"

#include "framework/services/ServiceSelection.h"
#include "framework/services/analytics/AnalyticsDummyHandler.h"
#include "framework/services/analytics/AnalyticsTobrinAndroidHandler.h"
#include "platform/app/automation/AutomationHooks.h"

namespace corvane {
namespace {

// Starts as an array rather than a default json value, so a run without reports dumps as [] and
// not as null.
nlohmann::ordered_json& Reports() {
    static nlohmann::ordered_json reports = nlohmann::ordered_json::array();
    return reports;
}

}  // namespace

BoundHandler<IAnalyticsHandler>& AnalyticsManager::Bound() {
    static BoundHandler<IAnalyticsHandler> bound;
    return bound;
}

void AnalyticsManager::Init() {
    if (UsesDummyServices()) {
        InitWith(*AnalyticsDummyHandler::Instance());
    } else {
        InitWith(*AnalyticsTobrinAndroidHandler::Instance());
    }
}

void AnalyticsManager::Start() {
    engine::AutomationHooks::Main().SetDumpSection("analytics", [] { return ReportsJson(); });
    if (IAnalyticsHandler* handler = CurrentHandler()) {
        handler->Init();
    }
}

IAnalyticsHandler* AnalyticsManager::CurrentHandler() {
    return Bound().Get();
}

void AnalyticsManager::Note(nlohmann::ordered_json report) {
    Reports().push_back(std::move(report));
}

// Any day is passed on, 0 and negative numbers included; only a missing handler drops the report.
void AnalyticsManager::Signin(std::int32_t day) {
    if (IAnalyticsHandler* handler = CurrentHandler()) {
        // Noted before the handler runs, so the list keeps the order of the calls even if a
        // handler reports again from inside its own.
        Note({{"report", "Signin"}, {"day", day}});
        handler->Signin(day);
    }
}

void AnalyticsManager::OnLevelStart(std::string_view levelId, std::string_view scene) {
    IAnalyticsHandler* handler = CurrentHandler();
    // Only the level id is checked: ("", "Main") is dropped, while ("12", "") is noted and
    // forwarded with an empty scene.
    if (handler && !levelId.empty()) {
        Note({{"report", "OnLevelStart"}, {"levelId", levelId}, {"scene", scene}});
        handler->OnLevelStart(levelId, scene);
    }
}

void AnalyticsManager::OnLevelGiveUp(std::string_view levelId, std::string_view scene) {
    IAnalyticsHandler* handler = CurrentHandler();
    if (handler && !levelId.empty()) {
        Note({{"report", "OnLevelGiveUp"}, {"levelId", levelId}, {"scene", scene}});
        handler->OnLevelGiveUp(levelId, scene);
    }
}

void AnalyticsManager::OnLevelWin(std::string_view levelId, std::string_view scene) {
    IAnalyticsHandler* handler = CurrentHandler();
    if (handler && !levelId.empty()) {
        Note({{"report", "OnLevelWin"}, {"levelId", levelId}, {"scene", scene}});
        handler->OnLevelWin(levelId, scene);
    }
}

void AnalyticsManager::OnRVButtonShow(std::string_view sceneId) {
    IAnalyticsHandler* handler = CurrentHandler();
    if (handler && !sceneId.empty()) {
        Note({{"report", "OnRVButtonShow"}, {"sceneId", sceneId}});
        handler->OnRVButtonShow(sceneId);
    }
}

void AnalyticsManager::OnRVButtonClick(std::string_view sceneId) {
    IAnalyticsHandler* handler = CurrentHandler();
    if (handler && !sceneId.empty()) {
        Note({{"report", "OnRVButtonClick"}, {"sceneId", sceneId}});
        handler->OnRVButtonClick(sceneId);
    }
}

// Returns a copy, so changing the result leaves the kept list alone.
nlohmann::ordered_json AnalyticsManager::ReportsJson() {
    return Reports();
}

void AnalyticsManager::ResetForTests() {
    Bound().Reset();
    Reports() = nlohmann::ordered_json::array();
}

}  // namespace corvane
