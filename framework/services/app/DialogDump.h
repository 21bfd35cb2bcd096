#pragma once

#include <nlohmann/json.hpp>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"

namespace corvane {

// How the state dump shows the dialogs that live outside the page manager, like the pages do:
// a button as {"shown", "interactable"}, the texts by the names of their labels.
nlohmann::ordered_json DialogButtonDump(const engine::Ref<engine::Button>& button);
nlohmann::ordered_json DialogTextsDump(const engine::SceneObject& dialog);

}  // namespace corvane
