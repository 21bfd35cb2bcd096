#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Color.h"
#include "platform/ui/Graphic.h"

namespace game {

// A look laid over the graphic of its object, as strong as its effect factor: 0 leaves the
// graphic as the template drew it, 1 multiplies it by the effect tint (the calendar's taken
// days are dimmed this way).
class UIEffect : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "UIEffect";

    float EffectFactor() const { return effectFactor_; }
    void SetEffectFactor(float factor);
    engine::Color EffectTint() const { return effectTint_; }
    void SetEffectTint(engine::Color tint);

protected:
    void OnCreated() override;

private:
    void Apply();

    engine::Ref<engine::Graphic> graphic_;
    engine::Color baseTint_ = engine::Color::White();
    engine::Color effectTint_{0.6f, 0.6f, 0.64f, 1.0f};
    float effectFactor_ = 0.0f;
};

}  // namespace game
