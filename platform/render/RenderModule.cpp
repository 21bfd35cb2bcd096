/*
 * Connects the render components and the scene drawing to the app through two independent steps.
 * Component types are registered with a loader that passes the JSON values to `Configure`, and the
 * scene pass is held in a static optional whose content marks it as installed. `Uninstall` empties
 * only that optional.
 */
#include "platform/render/RenderModule.h"

#include "platform/core/ComponentTypes.h"
#include "platform/render/Animator.h"
#include "platform/render/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawPasses.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"

#include <optional>

namespace engine {
namespace {

std::optional<DrawPassRegistration>& ScenePass() {
    static std::optional<DrawPassRegistration> registration;
    return registration;
}

// `T` needs a `Configure` that accepts the JSON values; the prefab context is ignored.
template <typename T>
void RegisterConfigured(const char* name) {
    ComponentTypes::Register<T>(name, [](T& component, const ComponentTypes::Json& values,
                                         const PrefabContext&) { component.Configure(values); });
}

}  // namespace

void RenderModule::RegisterComponentTypes() {
    RegisterConfigured<Camera>("Camera");
    RegisterConfigured<SpriteRenderer>("SpriteRenderer");
    RegisterConfigured<SpriteMask>("SpriteMask");
    RegisterConfigured<ParticleEmitter>("ParticleEmitter");
    RegisterConfigured<Animator>("Animator");
    RegisterConfigured<BoxCollider>("BoxCollider");
}

void RenderModule::Install() {
    // Stays set after `Uninstall`, so a later `Install` attaches the pass again without
    // registering the types twice.
    static bool registered = false;
    if (!registered) {
        RegisterComponentTypes();
        registered = true;
    }
    if (!ScenePass()) {
        // The registration is kept in the static optional because a temporary would end with this
        // statement.
        ScenePass().emplace(SceneRenderer::AttachTo(DrawPasses::Main(), 0));
    }
}

void RenderModule::Uninstall() {
    ScenePass().reset();
}

}  // namespace engine
