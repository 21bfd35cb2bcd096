#pragma once

#include <string>
#include <string_view>

#include "framework/ui/TemplatePage.h"

namespace corvane {

// The age-rating notice (template "CADPACanvas"): a text from the app configuration and an OK
// button. It pauses the game while it is up; OK resumes it, hides the dialog and destroys it 2 s
// later. Every notice is a dialog of its own.
class CADPACanvas : public TemplatePage {
public:
    static constexpr std::string_view kTypeName = "CADPACanvas";
    static constexpr double DestroyDelaySeconds = 2.0;

    using TemplatePage::OnOpen;
    void OnOpen(const std::string& CADPADesc);
    void OnOKClick();

private:
    PageElement<engine::TextLabel> infoText_{this, "infoText", "infoText"};
    PageButton btnOK_{this, "btnOK", &CADPACanvas::OnOKClick, "btnOK"};
};

}  // namespace corvane
