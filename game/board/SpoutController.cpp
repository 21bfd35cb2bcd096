/*
 * Shows and hides one stream sprite and drives a single endlessly looping width tween, which runs
 * while the stream is shown and is paused when it is hidden. OnCreated makes that tween, so it
 * must have run before Show or Hide. Show sets the position and the height while the tween changes
 * the width, so neither undoes the other's work.
 */
#include "game/board/SpoutController.h"

#include "platform/core/ComponentTypes.h"
#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {

// The width swings between the one the spout starts with and this one, half a second each way, so
// a full cycle takes one second.
constexpr float PulseWidth = 0.7f;
constexpr float PulseSeconds = 0.5f;

}  // namespace

void SpoutController::OnCreated() {
    // A renderer that is already set is kept; the search through the children is only the
    // fallback.
    if (!spriteRenderer_) {
        spriteRenderer_ = GetComponentInChildren<engine::SpriteRenderer>(true);
    }
    // Made once for the spout's whole life, so a pour starts and stops it without making tweens.
    anim_ = engine::Tweens::ScaleXTo(GetTransform(), PulseWidth, PulseSeconds)
                .WithEase(engine::Ease::Linear)
                .WithLoops(engine::kLoopForever, engine::LoopStyle::Yoyo)
                .Reusable()
                .Paused();
    if (auto* sprite = spriteRenderer_.Get()) {
        sprite->SetEnabled(false);
    }
}

void SpoutController::OnDestroyed() {
    // The tween loops forever and works on this object's transform, so it would not end by itself
    // when the spout goes away.
    anim_.Kill();
}

void SpoutController::Show(glm::vec3 position, float height, engine::Color color) {
    engine::Transform& transform = GetTransform();
    transform.SetPosition(position);
    // The scale is read back and only y replaced, so the width the pulse had reached when it was
    // paused is kept.
    glm::vec3 scale = transform.LocalScale();
    scale.y = height;
    transform.SetLocalScale(scale);
    if (auto* sprite = spriteRenderer_.Get()) {
        sprite->SetEnabled(true);
        sprite->SetColor(color);
    }
    Object().SetActive(true);
    anim_.Play();
}

void SpoutController::Hide() {
    anim_.Pause();
    Object().SetActive(false);
    if (auto* sprite = spriteRenderer_.Get()) {
        sprite->SetEnabled(false);
    }
}

void SpoutController::RegisterComponentType() {
    engine::ComponentTypes::Register<SpoutController>(
        "SpoutController",
        [](SpoutController& spout, const auto& values, const engine::PrefabContext& context) {
            if (auto path = values.find("spriteRenderer"); path != values.end()) {
                spout.SetSpriteRenderer(context.template FindComponent<engine::SpriteRenderer>(*path));
            }
        });
}

}  // namespace game
