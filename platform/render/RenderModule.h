#pragma once

namespace engine {

// The renderer's one-call set-up for the app: registers the render components for prefabs
// ("Camera", "SpriteRenderer", "SpriteMask", "ParticleEmitter", "Animator", "BoxCollider") and
// draws the loaded scenes in the app's main draw passes at layer 0, below the UI. Calling it
// again does nothing more; Uninstall removes the draw pass (tests).
class RenderModule {
public:
    static void Install();
    static void Uninstall();
    static void RegisterComponentTypes();
};

}  // namespace engine
