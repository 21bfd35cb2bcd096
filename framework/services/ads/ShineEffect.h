#pragma once

namespace corvane {

// The shine that runs over a ready reward button, implemented by a component on the button's
// object; the button enables that component exactly while a video is ready.
class ShineEffect {
public:
    virtual ~ShineEffect() = default;
    virtual void Play() = 0;
};

}  // namespace corvane
