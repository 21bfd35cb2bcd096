#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Animator.h"
#include "platform/ui/ActionList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TemplateEvents.h"

namespace corvane {

class ShineEffect;

// A reward-video button that shows whether a video is ready: the video icon, a working button,
// its animation and shine while one is; the loading icon and a dead button while none is,
// asking again every checkInterval seconds of real time. Each check that finds it ready reports
// the button shown; each click reports it clicked. While ready, an animation component on the
// button plays its clip "Idle" and a shine effect sweeps over it. One button serves every page:
// its template names the page handlers a click runs ({"onClick": ["OnWatchBtnClick"]}).
class AdButton : public engine::Component, public engine::TemplateEventSource {
public:
    static constexpr double checkInterval = 3.0;
    static constexpr std::string_view IdleClip = "Idle";

    // What the page does on a click.
    engine::ActionList<>& OnClickActions() { return onClick_; }
    // The page handlers the template wires to onClick.
    void SetOnClickHandlerNames(std::vector<std::string> names) { onClickHandlerNames_ = std::move(names); }
    std::vector<engine::TemplateEvent> TemplateEvents() override {
        return {{&onClick_, onClickHandlerNames_}};
    }

    const std::string& AdSceneId() const { return adSceneId_; }
    void SetAdSceneId(std::string sceneId) { adSceneId_ = std::move(sceneId); }
    void SetIcons(engine::Ref<engine::Image> adIcon, engine::Ref<engine::Image> loadingIcon);

    bool IsVideoReady() const { return isVideoReady_; }
    double LastCheckTime() const { return lastCheckTime_; }

    void CheckVideoState();
    void OnClick();
    // Plays the shine once, when the button has one.
    void PlayShiny();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnFrame() override;

private:
    void ShowReady(bool ready);
    ShineEffect* Shine() const;

    engine::Ref<engine::Image> adIcon_;
    engine::Ref<engine::Image> loadingIcon_;
    engine::ActionList<> onClick_;
    std::vector<std::string> onClickHandlerNames_;
    std::string adSceneId_;
    engine::Ref<engine::Button> adButton_;
    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Component> uiShiny_;
    bool isVideoReady_ = false;
    double lastCheckTime_ = 0;
};

}  // namespace corvane
