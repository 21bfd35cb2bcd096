/*
 * Connects the console's component to the template system. Registration hands over ReadGMManager,
 * which looks up the parts named in a template's values and passes them to the manager in one
 * SetParts call.
 */
#include "framework/debug/DebugComponentTypes.h"

#include "framework/debug/GMManager.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiComponentTypes.h"

namespace corvane {
namespace {

using Json = nlohmann::ordered_json;

// A missing key gives an empty reference instead of an error; GMManager tests each part before
// using it.
template <typename T>
engine::Ref<T> ComponentAt(const Json& values, const char* key, const engine::PrefabContext& context) {
    auto found = values.find(key);
    return found == values.end() ? engine::Ref<T>() : engine::Ref<T>(context.FindComponent<T>(*found));
}

void ReadGMManager(GMManager& manager, const Json& values, const engine::PrefabContext& context) {
    // The order here must match the member order of Parts, since three of the four share a type.
    manager.SetParts(GMManager::Parts{
        ComponentAt<engine::TextLabel>(values, "gm", context),
        ComponentAt<engine::TextLabel>(values, "adDebug", context),
        ComponentAt<engine::TextLabel>(values, "analyticDebug", context),
        ComponentAt<engine::Button>(values, "gmButton", context),
    });
}

}  // namespace

void RegisterDebugComponentTypes() {
    engine::RegisterUiComponentTypes();
    engine::ComponentTypes::Register<GMManager>("GMManager", ReadGMManager);
}

}  // namespace corvane
