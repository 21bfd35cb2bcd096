#pragma once

#include "platform/core/Component.h"

namespace game {

// Gives the particle emitters on its object the water palette as the colours their particles
// pick from, so an effect celebrates in the game's own colours (the confetti of a solved board).
// Placed on an effect template's object beside its emitters.
class PaletteParticles : public engine::Component {
public:
    static void RegisterComponentType();

protected:
    void OnEnabled() override;
};

}  // namespace game
