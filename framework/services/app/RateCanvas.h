#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>

#include "framework/services/app/ModalPause.h"
#include "framework/ui/ModalDialog.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace corvane {

// The dialog that asks the player to rate the game in the store (template "RateCanvas"). It
// holds the game still while it is up; its store button runs the opener's action once, its
// close button leaves the store unrated, so the player is asked again at the next request.
// Each request makes a new dialog, which is destroyed a moment after it closes.
class RateCanvas : public engine::Component, public ModalDialog {
public:
    static constexpr std::string_view kTemplate = "RateCanvas";
    static constexpr std::string_view DumpSectionName = "rateCanvas";
    static constexpr double DestroyAfterSeconds = 1.0;

    // Makes a dialog from the template and opens it; nullptr (with an error line) when the
    // template is missing.
    static RateCanvas* Show(std::function<void()> gotoMarket);

    // Pauses the game and keeps the action for the store button; it may be empty.
    void OnOpen(std::function<void()> gotoMarket);
    void OnMarketClick();
    void OnCloseClick();
    // Gives back the game's speed and hides the dialog until it is destroyed.
    void Close();
    bool IsOpen() const { return pause_.Holding(); }

    // How many dialogs Show made this run, and whether one is open now.
    static int ShownThisRun();
    static bool AnyOpen();

    struct Parts {
        engine::Ref<engine::Button> marketBtn;
        engine::Ref<engine::Button> closeBtn;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }

    // The newest dialog's state: open, its buttons and texts (the state dump's "rateCanvas").
    nlohmann::ordered_json DumpJson() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Parts parts_;
    std::function<void()> GoToMarket;
    ModalPause pause_;
};

}  // namespace corvane
