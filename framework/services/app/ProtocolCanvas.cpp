/*
 * Shows a consent dialog and runs the opener's action when the player agrees. Show instantiates
 * the template, whose OnCreated wires the buttons and registers a dump section, then OnOpen stores
 * the action and begins the pause. Agreeing runs the action, ends the pause, hides the dialog and
 * schedules its destruction. The newest dialog is kept in one shared reference, which the dump
 * section reads.
 */
#include "framework/services/app/ProtocolCanvas.h"

#include <string>
#include <utility>

#include "framework/core/CorvaneManager.h"
#include "framework/services/ServiceComponentTypes.h"
#include "framework/services/app/DialogDump.h"
#include "platform/app/UrlOpener.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/base/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"

namespace corvane {
namespace {

engine::Ref<ProtocolCanvas>& Newest() {
    static engine::Ref<ProtocolCanvas> newest;
    return newest;
}

// The member pointer selects which AppConfig string to open, so both links share one check; a
// missing config or an empty page only logs a warning.
void OpenConfiguredPage(std::string AppConfig::*page) {
    auto config = CorvaneManager::AppConfig();
    if (!config || ((*config).*page).empty()) {
        engine::Log::Warning("ProtocolCanvas: no page is configured for this link");
        return;
    }
    engine::UrlOpener::Open((*config).*page);
}

}  // namespace

ProtocolCanvas* ProtocolCanvas::Show(std::function<void()> onAgreeProtocol) {
    RegisterServiceComponentTypes();
    engine::SceneObject* object = engine::Prefabs::Instantiate(kTemplate);
    ProtocolCanvas* canvas = object ? object->GetComponent<ProtocolCanvas>() : nullptr;
    if (!canvas) {
        engine::Log::Errorf("ProtocolCanvas: the template \"{}\" has no consent dialog", kTemplate);
        return nullptr;
    }
    canvas->OnOpen(std::move(onAgreeProtocol));
    return canvas;
}

// Buttons are wired from parts_ as it stands here, so parts set later get no click handlers. A
// missing button is skipped.
void ProtocolCanvas::OnCreated() {
    if (parts_.btnProtocol) {
        parts_.btnProtocol->WhenClicked().Add([] { OpenConfiguredPage(&AppConfig::ProtocolURL); });
    }
    if (parts_.btnPrivacy) {
        parts_.btnPrivacy->WhenClicked().Add([] { OpenConfiguredPage(&AppConfig::PrivacyURL); });
    }
    if (parts_.btnAgree) {
        parts_.btnAgree->WhenClicked().Add([this] { OnAgreeClick(); });
    }
    Newest() = this;
    // The lambda captures no dialog but asks Newest() at dump time, so it writes null instead of
    // reaching into a destroyed one.
    engine::AutomationHooks::Main().SetDumpSection(std::string(DumpSectionName), [] {
        return Newest() ? Newest()->DumpJson() : nlohmann::ordered_json(nullptr);
    });
}

void ProtocolCanvas::OnDestroyed() {
    // An older dialog destroyed while a newer one lives must leave the newer one's reference and
    // dump section alone.
    if (Newest().Get() == this || !Newest()) {
        Newest().Reset();
        engine::AutomationHooks::Main().RemoveDumpSection(DumpSectionName);
    }
}

void ProtocolCanvas::OnOpen(std::function<void()> onAgreeProtocol) {
    OnAgreeProtocol = std::move(onAgreeProtocol);
    pause_.Begin();
}

void ProtocolCanvas::OnAgreeClick() {
    // Emptying the member before the call means a second click finds no action to run. The action
    // runs while the pause is still held.
    if (auto action = std::exchange(OnAgreeProtocol, nullptr)) {
        action();
    }
    pause_.End();
    Object().SetActive(false);
    engine::Destroy(Object(), DestroyAfterSeconds);
}

nlohmann::ordered_json ProtocolCanvas::DumpJson() const {
    // A dialog counts as open only while it holds the pause and its object is active in the scene.
    return {{"open", IsOpen() && Object().ActiveInHierarchy()},
            {"btnProtocol", DialogButtonDump(parts_.btnProtocol)},
            {"btnPrivacy", DialogButtonDump(parts_.btnPrivacy)},
            {"btnAgree", DialogButtonDump(parts_.btnAgree)},
            {"texts", DialogTextsDump(Object())}};
}

}  // namespace corvane
