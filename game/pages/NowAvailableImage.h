#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace game {

// Makes a marker pulse for as long as it lives: its object grows to 1.2 times its size in a
// second and back, endlessly, on real time (the speed-up leaves it alone).
class NowAvailableImage : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "NowAvailableImage";
    static constexpr float PulseScale = 1.2f;
    static constexpr float PulseSeconds = 1.0f;

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::Tween pulse_;
};

}  // namespace game
