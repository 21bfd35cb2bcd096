#pragma once

#include <string_view>

namespace engine {
class Scene;
}

namespace game {

// The board's part of the game scene, and the templates it plays with.
//
// Build creates, in this order: the board camera ("Main Camera": Camera + CameraController), the
// background ("Background": BgController), the board ("BottlesManager"), the effects
// ("ParticleController") and the tap receiver ("TouchArea": UITouchHandler, below the interface).
// The level flow then calls BottlesManager::InitBottlePool(LoadBottleTemplate()) and
// InitSpoutPool(LoadSpoutTemplate()) at its start-up, and InitBottles for every level.
class BoardScene {
public:
    static constexpr std::string_view BottleTemplatePath = "Prefabs/Bottle";
    static constexpr std::string_view SpoutTemplatePath = "Prefabs/Spout";

    static void Build(engine::Scene& scene);

    // The component types of the board's templates and scene ("BottleController",
    // "SpoutController", ...) and the engine's render components; once per run is enough,
    // calling again does no harm.
    static void RegisterComponentTypes();
    // The sorting layers the board draws in, back to front: "Background", "Default", "Effects".
    static void DefineSortingLayers();
};

}  // namespace game
