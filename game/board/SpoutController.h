#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace game {

// The stream of water between a pouring bottle's lip and the bottle below, the component of the
// spout template ("Prefabs/Spout"). Spouts come from the board's spout pool: Show takes one into
// use, Hide gives it back.
class SpoutController final : public engine::Component {
public:
    // Puts the spout's top at `position` (world), stretches it down to `height` world units and
    // colours it; its width then pulses until Hide.
    void Show(glm::vec3 position, float height, engine::Color color);
    // Stops the pulse and deactivates the spout, which hands it back to its pool.
    void Hide();

    engine::SpriteRenderer* spriteRenderer() const { return spriteRenderer_.Get(); }
    void SetSpriteRenderer(engine::SpriteRenderer* renderer) { spriteRenderer_ = renderer; }

    static void RegisterComponentType();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::SpriteRenderer> spriteRenderer_;
    engine::Tween anim_;  // made once, paused: the pulse of the stream's width
};

}  // namespace game
