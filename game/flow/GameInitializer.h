#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

// The start-up scene's one component, on the splash screen. When created it starts the
// framework, the music and the language and dresses the splash from the app configuration; it
// then loads "Game" in the background and lets it take over once the load waits for activation
// and the splash has been up for `duration` seconds. A player past the first level also gets
// the splash ad at that moment. The button on the splash opens the age-rating notice.
class GameInitializer : public engine::Component {
public:
    static constexpr std::string_view GameScene = "Game";
    static constexpr float MinimumSplashSeconds = 2.0f;

    // What the age-rating button does: the real-name manager's notice unless another is plugged in.
    using AgeRatingNotice = std::function<void()>;
    static void SetAgeRatingNotice(AgeRatingNotice show);
    void OnCADPAClick();

    void SetSplashBg(engine::Ref<engine::Image> image) { splashBg_ = std::move(image); }
    void SetLogoImage(engine::Ref<engine::Image> image) { logoImage_ = std::move(image); }
    void SetCADPABtn(engine::Ref<engine::Button> button) { CADPABtn_ = std::move(button); }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    // The game scene has been allowed to take over.
    bool Activated() const { return activated_; }

    // "GameInitializer" for templates: values splashBg, logoImage, CADPABtn (paths), duration.
    static void RegisterComponentType();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void DressSplash();

    engine::Ref<engine::Image> splashBg_;
    engine::Ref<engine::Image> logoImage_;
    engine::Ref<engine::Button> CADPABtn_;
    float nowProgress_ = 0.0f;  // kept for the template's shape; the splash shows no progress
    float duration_ = MinimumSplashSeconds;
    bool activated_ = false;
};

}  // namespace game
