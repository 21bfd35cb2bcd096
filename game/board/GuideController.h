#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "framework/core/EventListeners.h"
#include "framework/core/Singleton.h"
#include "platform/core/FrameTask.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "platform/ui/TextLabel.h"

namespace game {

// The first-level guide on the main page: on the very first level a pointing hand and a pulsing
// instruction teach the two taps of a pour; on the first five levels a pulsing tip explains a
// refused pour (the receiver is full, or its colour differs), each reason at most twice over
// the player's whole history (the record's bottleFull and colorWrong).
//
// The page template holds it with its three parts: the tip text, the instruction text (whose
// template term is the select instruction) and the hand, all hidden at first. The page is
// enabled at every level start, which is when the guide decides whether the hand comes.
class GuideController : public corvane::Singleton<GuideController> {
public:
    static constexpr std::string_view kTypeName = "GuideController";
    static constexpr float TextPulseScale = 1.2f;
    static constexpr float TextPulseSeconds = 1.0f;
    static constexpr float HandPulseScale = 1.4f;
    static constexpr float HandPulseSeconds = 0.6f;
    static constexpr float HandDelaySeconds = 0.8f;
    static constexpr float HandMoveDelaySeconds = 0.2f;
    // Tips are for levels 1 to 5 (index 4), twice per reason.
    static constexpr int TipLastLevelIndex = 4;
    static constexpr int TipsPerReason = 2;
    static constexpr int GlassChildIndex = 8;
    static constexpr std::string_view PourTerm = "idt_Pour";
    static constexpr std::string_view BottleFullTipTerm = "idt_tip1";
    static constexpr std::string_view ColorWrongTipTerm = "idt_tip2";

    // The hand and the instruction, on the first level only.
    void FirstLevelGuide();
    // "OnFirstGuideUpdate": the count of the first level's accepted taps, 0 for the first.
    void FirstGuideTextUpdate(int index);
    // After every tap made while a bottle was selected: a tip for a refused pour, or nothing.
    void BottleGuideDisplay();

    void SetGuideText(engine::Ref<engine::TextLabel> label) { guideText_ = std::move(label); }
    void SetFirstLevelGuide(engine::Ref<engine::TextLabel> label) { firstLevelGuide_ = std::move(label); }
    void SetHand(engine::Ref<engine::SceneObject> hand) { hand1_ = std::move(hand); }

    // The state dump's "guide": the hand (shown, its tip in window pixels, the bottle it points
    // at), the instruction and the tip (shown, term, text).
    static nlohmann::ordered_json DumpJson();

    // "GuideController" for templates: values guideText, firstLevelGuide, hand1 (paths).
    static void RegisterComponentType();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    engine::Task HandEffect();
    engine::Task HandMoveEffect();
    // The foot of bottle `index` (its glass's lower edge below its centre) in window pixels, or
    // nothing without that bottle or a camera.
    static std::optional<glm::vec2> FootPixel(std::size_t index);
    // The same in the hand's parent's frame; nothing also without a UI parent.
    std::optional<glm::vec2> FootOfBottle(std::size_t index) const;
    void PlaceHand(glm::vec2 local);
    void SetShown(const engine::Ref<engine::TextLabel>& label, bool shown);
    static void RestartPulse(engine::Tween& tween, engine::SceneObject* object);
    static std::optional<glm::vec2> HandTipPixel(const engine::SceneObject& hand);
    static nlohmann::ordered_json TextJson(const engine::TextLabel* label);

    engine::Ref<engine::TextLabel> guideText_;
    engine::Ref<engine::TextLabel> firstLevelGuide_;
    engine::Ref<engine::SceneObject> hand1_;
    engine::Tween textAnim_;
    engine::Tween firstTextAnim_;
    engine::Tween handAnim_;
    engine::TaskHandle handEffect_;
    std::optional<float> handFootY_;
    double guideStartTime_ = 0.0;  // scaled time at which the first level's guide began  // where HandEffect
                                   // put the hand, in its parent's frame
    corvane::EventListeners listeners_;
};

}  // namespace game
