#pragma once

namespace corvane {

// A dialog outside the page manager that holds the player until it is answered (the rate and
// consent dialogs, the compliance dialogs). The component that makes one derives from this as
// well, so that the desktop's Escape key treats it as the topmost page while it is up: it presses
// the dialog's close button, and nothing below the dialog, when the dialog has none.
class ModalDialog {
public:
    virtual ~ModalDialog() = default;
};

}  // namespace corvane
