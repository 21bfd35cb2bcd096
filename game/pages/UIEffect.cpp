/*
 * Recomputes the graphic's tint from the one saved at creation, so repeated changes do not build
 * up.
 */
#include "game/pages/UIEffect.h"

#include <algorithm>

namespace game {

void UIEffect::OnCreated() {
    graphic_ = GetComponent<engine::Graphic>();
    if (graphic_) {
        baseTint_ = graphic_->Tint();
    }
    // Applies a factor or tint that was set before the graphic was known.
    Apply();
}

void UIEffect::SetEffectFactor(float factor) {
    effectFactor_ = std::clamp(factor, 0.0f, 1.0f);
    Apply();
}

void UIEffect::SetEffectTint(engine::Color tint) {
    effectTint_ = tint;
    Apply();
}

void UIEffect::Apply() {
    engine::Graphic* graphic = graphic_.Get();
    if (!graphic) {
        return;
    }
    // With base 1.0, effect 0.6 and factor 0.5 this gives 1 - 0.4 * 0.5 = 0.8.
    auto mix = [this](float base, float effect) { return base * (1.0f + (effect - 1.0f) * effectFactor_); };
    graphic->SetTint({mix(baseTint_.r, effectTint_.r), mix(baseTint_.g, effectTint_.g),
                      mix(baseTint_.b, effectTint_.b), mix(baseTint_.a, effectTint_.a)});
}

}  // namespace game
