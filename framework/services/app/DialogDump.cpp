/*
 * Builds the JSON pieces that describe a dialog's buttons and label texts for the state dump.
 */
#include "framework/services/app/DialogDump.h"

#include <vector>

#include "platform/ui/TextLabel.h"

namespace corvane {

nlohmann::ordered_json DialogButtonDump(const engine::Ref<engine::Button>& button) {
    // An unset reference becomes JSON null, which keeps a missing button apart from one that is
    // there but hidden.
    if (!button) {
        return nullptr;
    }
    return {{"shown", button->Object().ActiveInHierarchy()}, {"interactable", button->Interactable()}};
}

nlohmann::ordered_json DialogTextsDump(const engine::SceneObject& dialog) {
    nlohmann::ordered_json texts = nlohmann::ordered_json::object();
    std::vector<engine::TextLabel*> labels;
    dialog.GetComponentsInChildren(labels, true);
    for (const engine::TextLabel* label : labels) {
        // Labels that share a name share one entry, and the last one visited wins: of two named
        // "Title", only the second text is left.
        texts[label->Object().Name()] = label->Text();
    }
    return texts;
}

}  // namespace corvane
