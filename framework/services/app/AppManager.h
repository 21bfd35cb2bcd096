#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <string_view>

#include "framework/services/BoundHandler.h"
#include "framework/services/app/IAppHandler.h"

namespace corvane {

// What the app needs from its publisher besides ads and analytics: remote switches, the store
// review prompt and the policy pages. Forwards to the handler bound by Init; calls made while
// none is bound do nothing (GetBool answers false). Main thread only.
class AppManager {
public:
    static constexpr std::string_view IsStoreReviewedKey = "IsStoreReviewed";

    // Binds the SDK-backed handler (the stand-in with `--services dummy`), starts it and adds
    // the state dump's "app" section.
    static void Init();
    // The same with a handler of the caller's choice (tests).
    template <typename Handler>
    requires std::derived_from<Handler, engine::Component> && std::derived_from<Handler, IAppHandler>
    static void InitWith(Handler& handler) {
        Bound().Bind(handler);
        Start();
    }

    // Asks for a rating unless the player has already been sent to the store.
    static void RequestStoreReview();
    static void ShowUserProtocol();
    static void ShowPrivacyPolicy();
    static bool GetBool(std::string_view key);

    // The player has been sent to the store page: no review prompt is made again. Kept in the
    // settings, so it survives restarts.
    static bool IsStoreReviewed();
    static void SetIsStoreReviewed(bool reviewed);

    // The bound handler, or nullptr.
    static IAppHandler* CurrentHandler();
    // The state dump's "app": whether the store was reviewed, how many rate dialogs were shown
    // this run and whether one is open, and the pages opened in the browser this run.
    static nlohmann::ordered_json DumpJson();

    // Unbound: the state at the start of a run (tests).
    static void ResetForTests();

private:
    static BoundHandler<IAppHandler>& Bound();
    static void Start();
};

}  // namespace corvane
