/*
 * Routes app-service calls to one bound handler and keeps the store-reviewed flag in the game
 * settings. Init chooses the handler, InitWith binds it, and Start then adds the dump section and
 * starts it. Review requests are checked against the flag first; the handlers set it through
 * SetIsStoreReviewed from their rate dialog's callback, which ends further prompts.
 */
#include "framework/services/app/AppManager.h"

#include "framework/record/GameSettingsPrefs.h"
#include "framework/services/ServiceSelection.h"
#include "framework/services/app/AppDummyHandler.h"
#include "framework/services/app/AppTobrinAndroidHandler.h"
#include "framework/services/app/RateCanvas.h"
#include "platform/app/UrlOpener.h"
#include "platform/app/automation/AutomationHooks.h"

namespace corvane {

BoundHandler<IAppHandler>& AppManager::Bound() {
    static BoundHandler<IAppHandler> bound;
    return bound;
}

void AppManager::Init() {
    if (UsesDummyServices()) {
        InitWith(*AppDummyHandler::Instance());
    } else {
        InitWith(*AppTobrinAndroidHandler::Instance());
    }
}

void AppManager::Start() {
    engine::AutomationHooks::Main().SetDumpSection("app", [] { return DumpJson(); });
    if (IAppHandler* handler = CurrentHandler()) {
        handler->Init();
    }
}

IAppHandler* AppManager::CurrentHandler() {
    return Bound().Get();
}

void AppManager::RequestStoreReview() {
    IAppHandler* handler = CurrentHandler();
    // The handler may still decline, as the SDK-backed one does while its market switch is off;
    // the flag then stays unset, so a later request tries again.
    if (handler && !IsStoreReviewed()) {
        handler->RequestStoreReview();
    }
}

void AppManager::ShowUserProtocol() {
    if (IAppHandler* handler = CurrentHandler()) {
        handler->ShowUserProtocol();
    }
}

void AppManager::ShowPrivacyPolicy() {
    if (IAppHandler* handler = CurrentHandler()) {
        handler->ShowPrivacyPolicy();
    }
}

bool AppManager::GetBool(std::string_view key) {
    IAppHandler* handler = CurrentHandler();
    // False can mean either that the handler said so or that none is bound.
    return handler && handler->GetBool(key);
}

bool AppManager::IsStoreReviewed() {
    return GameSettingsPrefs::GetBool(IsStoreReviewedKey, false);
}

void AppManager::SetIsStoreReviewed(bool reviewed) {
    GameSettingsPrefs::SetBool(IsStoreReviewedKey, reviewed);
}

// Each value is read at the time of the call, and none of them needs a bound handler.
nlohmann::ordered_json AppManager::DumpJson() {
    return {{"storeReviewed", IsStoreReviewed()},
            {"reviewPrompts", RateCanvas::ShownThisRun()},
            {"rateDialogOpen", RateCanvas::AnyOpen()},
            {"urlsOpened", engine::UrlOpener::OpenedThisRun()}};
}

// Only the binding goes; the reviewed flag in the settings stays, so a test that depends on it has
// to set it.
void AppManager::ResetForTests() {
    Bound().Reset();
}

}  // namespace corvane
