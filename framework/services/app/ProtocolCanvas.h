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

// The consent dialog for the user agreement and the privacy policy (template "ProtocolCanvas").
// Its two links open AppConfig.ProtocolURL and AppConfig.PrivacyURL in the browser; agreeing runs
// the opener's action once. It stores no consent itself: the opener decides what agreeing means.
// The game holds still while it is up.
class ProtocolCanvas : public engine::Component, public ModalDialog {
public:
    static constexpr std::string_view kTemplate = "ProtocolCanvas";
    static constexpr std::string_view DumpSectionName = "protocolCanvas";
    static constexpr double DestroyAfterSeconds = 2.0;

    // Makes a dialog from the template and opens it; nullptr (with an error line) when the
    // template is missing.
    static ProtocolCanvas* Show(std::function<void()> onAgreeProtocol);

    void OnOpen(std::function<void()> onAgreeProtocol);
    void OnAgreeClick();
    bool IsOpen() const { return pause_.Holding(); }

    struct Parts {
        engine::Ref<engine::Button> btnProtocol;
        engine::Ref<engine::Button> btnPrivacy;
        engine::Ref<engine::Button> btnAgree;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }

    nlohmann::ordered_json DumpJson() const;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    Parts parts_;
    std::function<void()> OnAgreeProtocol;
    ModalPause pause_;
};

}  // namespace corvane
