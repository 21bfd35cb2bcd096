#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <string_view>

#include "framework/services/BoundHandler.h"
#include "framework/services/analytics/IAnalyticsHandler.h"

namespace corvane {

// The game's one way to report level progress and reward buttons. Forwards to the handler bound
// by Init; reports made before it, and those with an empty level or scene id, are dropped.
// Every report that reaches the handler is also kept for the run, in order: the state dump's
// "analytics". Main thread only.
class AnalyticsManager {
public:
    // Binds the SDK-backed handler (the logging one with `--services dummy`), starts it and adds
    // the dump section.
    static void Init();
    // The same with a handler of the caller's choice (tests).
    template <typename Handler>
    requires std::derived_from<Handler, engine::Component> && std::derived_from<Handler, IAnalyticsHandler>
    static void InitWith(Handler& handler) {
        Bound().Bind(handler);
        Start();
    }

    static void Signin(std::int32_t day);
    static void OnLevelStart(std::string_view levelId, std::string_view scene);
    static void OnLevelGiveUp(std::string_view levelId, std::string_view scene);
    static void OnLevelWin(std::string_view levelId, std::string_view scene);
    static void OnRVButtonShow(std::string_view sceneId);
    static void OnRVButtonClick(std::string_view sceneId);

    // The bound handler, or nullptr.
    static IAnalyticsHandler* CurrentHandler();
    // Each report as {"report": name, ...its values}.
    static nlohmann::ordered_json ReportsJson();

    // Unbound, no reports: the state at the start of a run (tests).
    static void ResetForTests();

private:
    static BoundHandler<IAnalyticsHandler>& Bound();
    static void Start();
    static void Note(nlohmann::ordered_json report);
};

}  // namespace corvane
