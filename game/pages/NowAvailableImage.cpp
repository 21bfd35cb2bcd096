/*
 * Starts an endless yoyo scale tween when the component is created and kills it on destruction,
 * since a looping tween never finishes by itself.
 */
#include "game/pages/NowAvailableImage.h"

#include "platform/tween/ObjectTweens.h"
#include "platform/tween/Tweens.h"

namespace game {

void NowAvailableImage::OnCreated() {
    pulse_ = engine::Tweens::ScaleTo(GetTransform(), PulseScale, PulseSeconds)
                 .WithLoops(engine::kLoopForever, engine::LoopStyle::Yoyo)
                 .WithClock(engine::TweenClock::Unscaled);
}

void NowAvailableImage::OnDestroyed() {
    pulse_.Kill();
}

}  // namespace game
