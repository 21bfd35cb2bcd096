/*
 * Shows a dialog that sends the player to the store or is dismissed, and counts how many were
 * made. Show creates it from the template and OnOpen begins the pause and keeps the store action.
 * Both buttons end in Close, which ends the pause, hides the object and leaves it to delayed
 * destruction. The count and the reference to the newest dialog are shared by all instances.
 */
#include "framework/services/app/RateCanvas.h"

#include <utility>

#include "framework/services/ServiceComponentTypes.h"
#include "framework/services/app/DialogDump.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/base/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"

namespace corvane {
namespace {

// The dialog the dump shows: the newest one, while it exists.
engine::Ref<RateCanvas>& Newest() {
    static engine::Ref<RateCanvas> newest;
    return newest;
}

int& Shown() {
    static int shown = 0;
    return shown;
}

}  // namespace

int RateCanvas::ShownThisRun() {
    return Shown();
}

// Asks the newest dialog only; the reference is tested first because that dialog may already be
// destroyed.
bool RateCanvas::AnyOpen() {
    return Newest() && Newest()->IsOpen();
}

RateCanvas* RateCanvas::Show(std::function<void()> gotoMarket) {
    RegisterServiceComponentTypes();
    engine::SceneObject* object = engine::Prefabs::Instantiate(kTemplate);
    RateCanvas* canvas = object ? object->GetComponent<RateCanvas>() : nullptr;
    if (!canvas) {
        engine::Log::Errorf("RateCanvas: the template \"{}\" has no rate dialog", kTemplate);
        return nullptr;
    }
    // Counted only after the component was found, so a failed Show leaves the number unchanged.
    ++Shown();
    canvas->OnOpen(std::move(gotoMarket));
    return canvas;
}

void RateCanvas::OnCreated() {
    if (parts_.marketBtn) {
        parts_.marketBtn->WhenClicked().Add([this] { OnMarketClick(); });
    }
    if (parts_.closeBtn) {
        parts_.closeBtn->WhenClicked().Add([this] { OnCloseClick(); });
    }
    Newest() = this;
    // Setting the section again for a newer dialog is harmless to the output, since the lambda
    // looks up Newest() on each dump.
    engine::AutomationHooks::Main().SetDumpSection(std::string(DumpSectionName), [] {
        return Newest() ? Newest()->DumpJson() : nlohmann::ordered_json(nullptr);
    });
}

void RateCanvas::OnDestroyed() {
    // Cleans up only when this is the newest dialog or none is left; otherwise the section still
    // serves a newer one.
    if (Newest().Get() == this || !Newest()) {
        Newest().Reset();
        engine::AutomationHooks::Main().RemoveDumpSection(DumpSectionName);
    }
}

void RateCanvas::OnOpen(std::function<void()> gotoMarket) {
    pause_.Begin();
    GoToMarket = std::move(gotoMarket);
}

void RateCanvas::OnMarketClick() {
    // The action is taken out before it runs, so it cannot run twice, and an empty one just closes
    // the dialog.
    if (auto action = std::exchange(GoToMarket, nullptr)) {
        action();
    }
    Close();
}

void RateCanvas::OnCloseClick() {
    // Dropping the action releases what it captured now, not when the object is destroyed later.
    GoToMarket = nullptr;
    Close();
}

void RateCanvas::Close() {
    pause_.End();
    Object().SetActive(false);
    engine::Destroy(Object(), DestroyAfterSeconds);
}

nlohmann::ordered_json RateCanvas::DumpJson() const {
    return {{"open", IsOpen() && Object().ActiveInHierarchy()},
            {"marketBtn", DialogButtonDump(parts_.marketBtn)},
            {"closeBtn", DialogButtonDump(parts_.closeBtn)},
            {"texts", DialogTextsDump(Object())}};
}

}  // namespace corvane
