// How a bottle looks: water colours and heights, the wave on the surface, the bubbles, the cap and
// the catalogue skins.
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/board/BoardCatalogue.h"
#include "game/board/BoardHooks.h"
#include "game/board/BottleController.h"
#include "game/board/ParticleController.h"
#include "game/board/model/PuzzleDatabase.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/Tweens.h"

namespace game {
namespace {

// The cap's drop takes this long, and the bounce of the bottle starts only when it completes.
constexpr float CapSeconds = 0.4f;
constexpr float CapEffectSeconds = 3.0f;
constexpr float CapBounceHeight = 0.3f;
constexpr float CapBounceSeconds = 0.4f;
// A receiver counts as settled once no more than this much is still on its way in, so the wave is
// hidden slightly before the amount reaches exactly zero.
constexpr float ReceivingWaveDoneAmount = 0.01f;
constexpr int BubbleMinSeconds = 5;
constexpr int BubbleMaxSeconds = 9;
// A bottle this far from its resting place casts no shadow there any more; nearer, the shadow
// fades and shrinks with the distance, as under something lifted off the floor.
constexpr float ShadowFadeDistance = 1.2f;
// Share of its size the shadow has lost at the fade distance, where its scale is therefore 0.7.
constexpr float ShadowShrinkAtFade = 0.3f;

// A reference that no longer resolves counts as height 0, so callers that need a real height have
// to test the reference first.
float WorldY(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->GetTransform().Position().y : 0.0f;
}

// The bubble mask shows the bubbles from the glass's foot up to the water: the rectangle of its
// sprite's image, one unit tall from its foot, so that its y-scale is the height it lets through.
void MakeUnitHighFromFoot(engine::SceneObject* maskObject) {
    engine::SpriteMask* mask = maskObject ? maskObject->GetComponent<engine::SpriteMask>() : nullptr;
    if (!mask || !mask->GetSprite()) {
        return;
    }
    // A new sprite is built around the same image, so other users of the old sprite keep their own
    // pivot and scale. An image 200 pixels high gets 200 pixels per unit and is thus exactly one
    // unit tall; the lower limit of 1 keeps the scale from being zero.
    const auto& image = mask->GetSprite()->SharedImage();
    engine::SpriteSettings settings;
    settings.pivot = {0.5f, 0.0f};
    settings.pixelsPerUnit = static_cast<float>(std::max(image->Size().y, 1));
    mask->SetSprite(std::make_shared<const engine::Sprite>(image, settings));
}

}  // namespace

// Gives the bottle a usable pair of pivots before its first pour, because the height calculation
// stops without them; ChoosePouringSide picks the pair again for each pour. The shader ids of the
// four layer slots are looked up once here and reused by each later material update.
void BottleController::OnCreated() {
    MakeUnitHighFromFoot(parts_.bubbleMask.Get());
    curTopPivot_ = parts_.topRightPivot;
    curBottomPivot_ = parts_.bottomRightPivot;
    for (int slot = 0; slot < 4; ++slot) {
        colorProperties_[static_cast<std::size_t>(slot)] = engine::Material::LayerColorId(slot);
        heightProperties_[static_cast<std::size_t>(slot)] = engine::Material::LayerAmountId(slot);
    }
    bubbleTimer_ = 0.0f;
}

void BottleController::SetParts(const Parts& parts) {
    parts_ = parts;
    curTopPivot_ = parts_.topRightPivot;
    curBottomPivot_ = parts_.bottomRightPivot;
    // The remembered offset and colour belong to the previous shadow, so they are dropped and read
    // again from the new one.
    shadowAtRest_.reset();
}

void BottleController::OnAfterFrame() {
    KeepShadowOnTheFloor();
}

// Places the shadow in world space on each call, which cancels the lift and tilt it would
// otherwise take over from the bottle. It does nothing until Init has recorded a resting place.
void BottleController::KeepShadowOnTheFloor() {
    engine::SceneObject* shadow = parts_.shadow.Get();
    if (!shadow || !restLocalPosition_) {
        return;
    }
    auto* renderer = shadow->GetComponent<engine::SpriteRenderer>();
    if (!shadowAtRest_) {
        // Read at the first layout rather than with the parts: the template fills in the parts'
        // own values after it has handed them to the bottle.
        shadowAtRest_ = ShadowAtRest{shadow->GetTransform().LocalPosition(),
                                     renderer ? renderer->GetColor() : engine::Color::White()};
    }
    // The resting place in the board's frame, so that the shadow slides with the board.
    const engine::Transform& transform = GetTransform();
    const engine::Transform* board = transform.Parent();
    const glm::vec3 rest =
        board ? glm::vec3(board->LocalToWorld() * glm::vec4(*restLocalPosition_, 1.0f)) : *restLocalPosition_;
    engine::Transform& shadowTransform = shadow->GetTransform();
    // The offset is added along the world axes, so it is neither turned nor scaled with the
    // bottle.
    shadowTransform.SetPosition(rest + shadowAtRest_->offset);
    shadowTransform.SetEulerAngles(glm::vec3(0.0f));
    // Only x and y count, so the depth shift of a pouring bottle does not fade its shadow. At 0.6
    // away, lifted is 0.5, the scale 0.85 and the alpha half its resting value; from 1.2 on the
    // renderer is switched off.
    const float away = glm::length(glm::vec2(transform.Position() - rest));
    const float lifted = std::clamp(away / ShadowFadeDistance, 0.0f, 1.0f);
    const float size = 1.0f - ShadowShrinkAtFade * lifted;
    shadowTransform.SetLocalScale({size, size, 1.0f});
    if (renderer) {
        // The fade starts from the resting colour each time. Starting from the current colour
        // would multiply the fade again on every frame.
        engine::Color color = shadowAtRest_->color;
        color.a *= 1.0f - lifted;
        renderer->SetColor(color);
        renderer->SetEnabled(lifted < 1.0f);
    }
}

void BottleController::OnFrame() {
    const float seconds = static_cast<float>(engine::Clock::DeltaTime());
    // The stream turns the bottle first, so the heights worked out below already fit this frame's
    // tilt.
    if (IsStreaming()) {
        Pouring(seconds);
    }
    // An idle bottle keeps the heights last written to its material. Code that moves or refills
    // one must call UpdateColorHeight itself, as Init does.
    if (state_ != BottleState::Idle) {
        if (state_ == BottleState::PourIn && opAmount() <= ReceivingWaveDoneAmount) {
            ShowWave(false);
        }
        UpdateBottleCapacity();
        UpdateColorHeight();
    }
    ToggleBubbles(seconds);
}

// The timer starts at zero, so the first frame already toggles the bubbles; after that each phase,
// shown or hidden, lasts 5 to 9 seconds.
void BottleController::ToggleBubbles(float seconds) {
    bubbleTimer_ -= seconds;
    if (bubbleTimer_ > 0.0f) {
        return;
    }
    if (engine::SceneObject* bubbles = parts_.bubble.Get()) {
        bubbles->SetActive(!bubbles->ActiveSelf());
    }
    // Adding to the timer instead of setting it carries the overshoot along: at -0.02, a draw of 7
    // gives 6.98 seconds.
    bubbleTimer_ += static_cast<float>(engine::Random::RangeInclusive(BubbleMinSeconds, BubbleMaxSeconds));
}

// Writes colours only; the heights come from UpdateColorHeight. With two layers, slots 0 and 1 get
// their own colours and slots 2 and 3 repeat that of slot 1. An empty bottle leaves the slot
// colours as they were.
void BottleController::UpdateMatColor() {
    if (engine::SpriteRenderer* waterRenderer = parts_.water.Get()) {
        engine::Material& material = waterRenderer->GetMaterial();
        const std::size_t count = std::min<std::size_t>(Layers.size(), 4);
        for (std::size_t k = 0; k < count; ++k) {
            material.SetColor(colorProperties_[k], BoardCatalogue::PaletteColor(Layers[k].ColorIndex));
        }
        // The slots above the top layer repeat it, so a shader that reads them sees no seam.
        if (!Layers.empty()) {
            const engine::Color top = BoardCatalogue::PaletteColor(Layers.back().ColorIndex);
            for (std::size_t k = count; k < 4; ++k) {
                material.SetColor(colorProperties_[k], top);
            }
        }
    }
    if (engine::SpriteRenderer* waveRenderer = parts_.wave.Get()) {
        waveRenderer->GetMaterial().SetColor(engine::Material::ColorId(),
                                             BoardCatalogue::PaletteColor(TopLayer().ColorIndex));
    }
}

// Sets the amount that counts as filling the usable height, which UpdateColorHeight divides by.
void BottleController::UpdateBottleCapacity() {
    switch (state_) {
        case BottleState::Idle:
        case BottleState::PourIn:
            realCapacity_ = MaxAmount;
            break;
        // While pouring, the capacity shrinks together with the content, so their ratio stays 1
        // and the surface stays at the top of the usable height, by the lip. Against a fixed
        // capacity the water would sink away from the lip as it ran out.
        case BottleState::PourOut: {
            float sum = 0.0f;
            for (const WaterLayer& layer : Layers) {
                sum += layer.Amount;
            }
            realCapacity_ = sum;
            break;
        }
        case BottleState::MoveTo:
        case BottleState::MoveBack:
            break;  // the pour move's tween drives it
    }
}

// Turns layer amounts into surface heights relative to the bottle's centre, measured along world y
// so that they hold for a tilted bottle too. With pivots at 1 and -1, the centre at 0 and a top
// space of 0.2, usable is 1.6 and base is -0.2: an empty bottle ends at -1, a half full one at
// -0.2 and a full one at 0.6.
void BottleController::UpdateColorHeight() {
    engine::SpriteRenderer* waterRenderer = parts_.water.Get();
    if (!waterRenderer || !curTopPivot_ || !curBottomPivot_) {
        return;
    }
    const float top = WorldY(curTopPivot_);
    const float bottom = WorldY(curBottomPivot_);
    const float centre = GetTransform().Position().y;
    const float height = top - bottom;
    const float usable = height * (1.0f - topSpacePercent_);
    const float base = (top + bottom) / 2.0f - centre - height * topSpacePercent_ / 2.0f;

    engine::Material& material = waterRenderer->GetMaterial();
    // Starts at the foot, which is also the result for a bottle without layers.
    float level = base - usable / 2.0f;
    float sum = 0.0f;
    const std::size_t count = std::min<std::size_t>(Layers.size(), 4);
    for (std::size_t k = 0; k < count; ++k) {
        sum += Layers[k].Amount;
        // The capacity can reach zero when the last water has been poured out; the level then
        // stays where it is instead of being divided by zero.
        if (realCapacity_ > 0.0f) {
            level = base + usable * (sum / realCapacity_ - 0.5f);
        }
        material.SetFloat(heightProperties_[k], level);
    }
    // Slots without a layer end at the same height as the top layer, so they take up no room of
    // their own.
    for (std::size_t k = count; k < 4; ++k) {
        material.SetFloat(heightProperties_[k], level);
    }
    // MoveBottleToTarget also reads this level to find the tilt that brings the water to the lip,
    // so it must be up to date before a pour starts.
    waterLevel_ = level;

    // The wave lies level on the surface however far the bottle is turned.
    const float tilt = GetTransform().EulerAngles().z;
    if (engine::SpriteRenderer* waveRenderer = parts_.wave.Get()) {
        engine::Transform& waveTransform = waveRenderer->GetTransform();
        // Turning the offset by the opposite of the tilt expresses a world-vertical height in the
        // bottle's own frame. With x at 0, a level of 0.5 and a tilt of 90 degrees, the local
        // position becomes (0.5, 0), which the bottle's turn carries back to straight up.
        const float radians = glm::radians(-tilt);
        const glm::vec3 local = waveTransform.LocalPosition();
        const glm::vec3 surface{local.x, waterLevel_, local.z};
        waveTransform.SetLocalEulerAngles({0.0f, 0.0f, -tilt});
        waveTransform.SetLocalPosition({surface.x * std::cos(radians) - surface.y * std::sin(radians),
                                        surface.x * std::sin(radians) + surface.y * std::cos(radians),
                                        surface.z});
    }
    if (engine::SceneObject* mask = parts_.bubbleMask.Get()) {
        // The mask is one unit tall from its foot, so its scale is the distance from foot to
        // surface: in an upright bottle with pivots at 1 and -1, a level of 0.6 gives 1.6, and an
        // empty bottle gives 0.
        mask->GetTransform().SetLocalScale({1.0f, waterLevel_ + height / 2.0f, 1.0f});
    }
}

void BottleController::ShowWave(bool shown) {
    if (engine::SpriteRenderer* waveRenderer = parts_.wave.Get()) {
        waveRenderer->SetEnabled(shown);
    }
}

// True from the moment CapBottle activates the cap, so also while it is still dropping.
bool BottleController::IsCapped() const {
    const engine::SceneObject* capObject = parts_.cap.Get();
    return capObject && capObject->ActiveSelf();
}

// Drops the cap from wherever it stands, which is the open position after Init or UncapBottle. The
// sound, the particles and the bounce hang on the end of that tween, so they follow the cap's
// landing.
void BottleController::CapBottle() {
    engine::SceneObject* capObject = parts_.cap.Get();
    engine::SceneObject* closed = parts_.capClosePos.Get();
    if (!capObject || !closed) {
        return;
    }
    capObject->SetActive(true);
    engine::Tweens::MoveTo(*capObject, closed->GetTransform().Position(), CapSeconds).WhenComplete([this] {
        BoardHooks::Current().PlayFillUpSound();
        const glm::vec3 position = GetTransform().Position();
        if (const ParticleDefine* effects = ParticleController::Define()) {
            ParticleController::Play(effects->completeParticle,
                                     {position.x, WorldY(curBottomPivot_), position.z}, CapEffectSeconds);
        }
        // The bottle jumps up by the bounce height at once and the tween lets it fall back, so it
        // ends exactly where it stood when the cap landed.
        GetTransform().SetPosition(position + glm::vec3(0.0f, CapBounceHeight, 0.0f));
        engine::Tweens::MoveTo(Object(), position, CapBounceSeconds).WithEase(engine::Ease::OutBounce);
    });
}

void BottleController::UncapBottle() {
    engine::SceneObject* capObject = parts_.cap.Get();
    if (!capObject) {
        return;
    }
    // A cap still dropping has to be stopped first, or its tween would go on moving it away from
    // the open position set below.
    engine::Tweens::KillTarget(capObject);
    capObject->SetActive(false);
    if (engine::SceneObject* open = parts_.capOpenPos.Get()) {
        capObject->GetTransform().SetPosition(open->GetTransform().Position());
    }
}

// Takes over a skin only when both its sprites are available, so glass and water never come from
// two different skins. A failed attempt changes nothing and leaves the applied id alone, so the
// next layout tries again.
void BottleController::ChangeSkin(std::string_view bottleId) {
    if (bottleId == appliedSkin_) {
        return;
    }
    const PuzzleDatabase* database = BoardCatalogue::Database();
    const BottleSkinData* skin = database ? database->GetSkinDataByName(bottleId) : nullptr;
    if (!skin || skin->BottleSprite.empty() || skin->WaterSprite.empty()) {
        return;
    }
    auto glassSprite = BoardCatalogue::Sprite(skin->BottleSprite);
    auto waterSprite = BoardCatalogue::Sprite(skin->WaterSprite);
    if (!glassSprite || !waterSprite) {
        return;
    }
    if (engine::SpriteRenderer* glassRenderer = parts_.bottle.Get()) {
        glassRenderer->SetSprite(glassSprite);
    }
    if (engine::SpriteRenderer* waterRenderer = parts_.water.Get()) {
        waterRenderer->SetSprite(waterSprite);
    }
    // The wave's mask takes the water's outline, so it has to change together with the water
    // sprite.
    if (engine::SpriteMask* mask = parts_.waveMask.Get()) {
        mask->SetSprite(waterSprite);
    }
    appliedSkin_ = bottleId;
}

// Works like ChangeSkin, but a missing cap renderer also counts as failure: the id is remembered
// only after the sprite has really been set.
void BottleController::ChangeCap(std::string_view capId) {
    if (capId == appliedCap_) {
        return;
    }
    const PuzzleDatabase* database = BoardCatalogue::Database();
    const CapData* capData = database ? database->GetCapDataByName(capId) : nullptr;
    if (!capData || capData->CapSprite.empty()) {
        return;
    }
    auto capSprite = BoardCatalogue::Sprite(capData->CapSprite);
    engine::SceneObject* capObject = parts_.cap.Get();
    engine::SpriteRenderer* capRenderer =
        capObject ? capObject->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!capSprite || !capRenderer) {
        return;
    }
    capRenderer->SetSprite(capSprite);
    appliedCap_ = capId;
}

}  // namespace game
