/*
 * Instantiates the template on the first request and answers later ones from the stored reference.
 * A failed attempt is remembered too, so the lookup and its warning are not repeated.
 */
#include "platform/ui/OverlayTemplate.h"

#include "platform/base/Log.h"
#include "platform/core/Prefab.h"
#include "platform/ui/UiComponentTypes.h"

namespace engine {

OverlayTemplate::OverlayTemplate(std::string_view templatePath, std::string_view logTag,
                                 std::string_view whatIsLost)
    : templatePath_(templatePath), logTag_(logTag), whatIsLost_(whatIsLost) {}

SceneObject* OverlayTemplate::Get(const SetUp& setUp) {
    if (root_ || missing_) {
        return root_.Get();
    }
    RegisterUiComponentTypes();
    SceneObject* overlay = Prefabs::Instantiate(templatePath_);
    if (!overlay) {
        missing_ = true;
        Log::Warningf("{} no template {}: {}", logTag_, templatePath_, whatIsLost_);
        return nullptr;
    }
    KeepAcrossSceneLoads(*overlay);
    if (setUp) {
        // Runs before root_ is assigned, so Made() still gives nullptr while setUp works on the
        // overlay.
        setUp(*overlay);
    }
    root_ = overlay;
    return overlay;
}

}  // namespace engine
