/*
 * Guides new players with a pulsing hand and texts. On the first level one task shows the hand at
 * bottle 0 after a delay, and the first-guide event replaces it with a second task that moves the
 * hand to bottle 1; the start time and foot height are shared between the two. On early levels it
 * also shows a limited number of tips about refused pours. The pulses are built once and restarted
 * for each use, and all placing goes from a bottle's foot in window pixels to the hand's parent
 * rectangle. A JSON dump reports the state to automation.
 */
#include "game/board/GuideController.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "framework/record/RecordManager.h"
#include "framework/time/TimeManager.h"
#include "game/board/BoardHooks.h"
#include "game/board/BottleController.h"
#include "game/board/BottlesManager.h"
#include "game/board/CameraController.h"
#include "platform/app/automation/AutomationHooks.h"
#include "platform/base/Log.h"
#include "platform/core/ComponentTypes.h"
#include "platform/core/Prefab.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Clock.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectPlacement.h"

namespace game {
namespace {

// How far (window pixels) the hand's tip may be from a bottle's foot to count as pointing at it.
constexpr float PointingSlackPixels = 2.0f;

// The scale swings to the given value and back without end, each way taking the given seconds.
// Without an object the result is an empty tween.
engine::Tween Pulse(engine::SceneObject* object, float scale, float seconds) {
    if (!object) {
        return {};
    }
    return engine::Tweens::ScaleTo(object->GetTransform(), scale, seconds)
        .WithLoops(engine::kLoopForever, engine::LoopStyle::Yoyo)
        .Reusable();
}

engine::SceneObject* ObjectOf(const engine::Ref<engine::TextLabel>& label) {
    return label ? &label->Object() : nullptr;
}

}  // namespace

// ---- Lifecycle ----

void GuideController::OnCreated() {
    // The text pulses wait until their text is shown, while the hand's pulse runs from the start.
    textAnim_ = Pulse(ObjectOf(guideText_), TextPulseScale, TextPulseSeconds).Paused();
    firstTextAnim_ = Pulse(ObjectOf(firstLevelGuide_), TextPulseScale, TextPulseSeconds).Paused();
    handAnim_ = Pulse(hand1_.Get(), HandPulseScale, HandPulseSeconds);
    corvane::TimeManager::SetSpeed(1.0f);
    // DumpJson is static and looks the guide up at each call, so the hook holds no pointer to this
    // object. OnDestroyed removes the section by the same name.
    engine::AutomationHooks::Main().SetDumpSection("guide", &DumpJson);
}

void GuideController::OnEnabled() {
    listeners_.Listen("OnFirstGuideUpdate", this, &GuideController::FirstGuideTextUpdate);
    SetShown(guideText_, false);
    FirstLevelGuide();
}

void GuideController::OnDisabled() {
    listeners_.RemoveAll();
    // A task still waiting would otherwise show the hand after the guide was disabled.
    StopAllTasks();
}

void GuideController::OnDestroyed() {
    // These pulses loop forever, so they never end by themselves.
    for (engine::Tween* tween : {&textAnim_, &firstTextAnim_, &handAnim_}) {
        tween->Kill();
    }
    engine::AutomationHooks::Main().RemoveDumpSection("guide");
    Singleton<GuideController>::OnDestroyed();
}

// ---- The first level ----

void GuideController::FirstLevelGuide() {
    // Level indices count from 0; on any later level the hand and its tasks are not started.
    if (corvane::RecordManager::Data().CurLevelIndex() != 0) {
        return;
    }
    RestartPulse(firstTextAnim_, ObjectOf(firstLevelGuide_));
    RestartPulse(handAnim_, hand1_.Get());
    // A height left from an earlier enabling would put the hand at the wrong level in
    // HandMoveEffect.
    handFootY_.reset();
    // HandMoveEffect works out from this how much of the opening delay is left.
    guideStartTime_ = engine::Clock::Time();
    handEffect_ = StartTask(HandEffect());
}

engine::Task GuideController::HandEffect() {
    co_await engine::WaitSeconds(HandDelaySeconds);
    // With no bottle, camera or parent rectangle the hand stays where it is but is still shown.
    if (const auto foot = FootOfBottle(0)) {
        PlaceHand(*foot);
        handFootY_ = foot->y;
    }
    if (hand1_) {
        hand1_->SetActive(true);
    }
    SetShown(firstLevelGuide_, true);
}

// Index 0 changes the text to the pour instruction and sends the hand on; any other index ends the
// instruction.
void GuideController::FirstGuideTextUpdate(int index) {
    if (index != 0) {
        SetShown(firstLevelGuide_, false);
        firstTextAnim_.Pause();
        return;
    }
    if (firstLevelGuide_) {
        firstLevelGuide_->SetTerm(std::string(PourTerm));
    }
    // Stopped first, or a HandEffect still waiting would wake later and pull the hand back to
    // bottle 0.
    StopTask(handEffect_);
    StartTask(HandMoveEffect());
}

engine::Task GuideController::HandMoveEffect() {
    co_await engine::WaitSeconds(HandMoveDelaySeconds);
    // The board settles (the camera fits it) during the hand's first 0.8 s: after a quicker tap
    // the hand waits for that moment too, so it lands where bottle 1 comes to rest.
    const double settled = guideStartTime_ + HandDelaySeconds - engine::Clock::Time();
    if (settled > 0.0) {
        co_await engine::WaitSeconds(settled);
    }
    // Sideways only: the hand keeps the height of the first bottle's foot (that bottle is lifted
    // now). A tap that came before the hand did still leaves it at the second bottle's foot.
    if (const auto to = FootOfBottle(1)) {
        PlaceHand({to->x, handFootY_.value_or(to->y)});
    }
    engine::Log::Info("1111111111111");
    if (hand1_) {
        hand1_->SetActive(true);
    }
}

// ---- Refusal tips ----

void GuideController::BottleGuideDisplay() {
    const BoardHooks& hooks = BoardHooks::Current();
    corvane::RecordData& record = corvane::RecordManager::Data();
    const bool full = hooks.IsBottleFull();
    const bool colorWrong = hooks.IsColorWrong();
    // Both flags may be set (only an allowed pour clears the colour one): the full receiver is
    // then the reason, and only its own count decides, so neither tip goes past its cap.
    const std::int32_t& shownForReason = full ? record.bottleFull : record.colorWrong;
    // If both flags are set and the full-bottle count has reached TipsPerReason, no tip appears,
    // even when the colour count still has room.
    const bool tipDue =
        hooks.CurLevelIndex() <= TipLastLevelIndex && (full || colorWrong) && shownForReason < TipsPerReason;
    if (!tipDue) {
        // A call with no tip due also clears what an earlier one left on screen, the hand
        // included.
        SetShown(guideText_, false);
        if (hand1_) {
            hand1_->SetActive(false);
        }
        handAnim_.Pause();
        textAnim_.Pause();
        return;
    }
    RestartPulse(textAnim_, ObjectOf(guideText_));
    SetShown(guideText_, true);
    if (full) {
        if (guideText_) {
            guideText_->SetTerm(std::string(BottleFullTipTerm));
        }
        // Counted in the record data and not in this component, so a new guide carries on from the
        // tips already shown.
        ++record.bottleFull;
    } else {
        if (guideText_) {
            guideText_->SetTerm(std::string(ColorWrongTipTerm));
        }
        ++record.colorWrong;
    }
}

// ---- Helpers ----

std::optional<glm::vec2> GuideController::FootPixel(std::size_t index) {
    const auto& bottles = BottlesManager::Bottles();
    const engine::Camera* camera = CameraController::MainCamera();
    if (index >= bottles.size() || !camera) {
        return std::nullopt;
    }
    const BottleController& bottle = *bottles[index];
    glm::vec3 foot = bottle.GetTransform().Position();
    const engine::SceneObject& object = bottle.Object();
    // A bottle without the glass child has no height to measure, so its own position serves as the
    // foot.
    if (object.ChildCount() > static_cast<std::size_t>(GlassChildIndex)) {
        if (const auto* glass = object.Child(GlassChildIndex).GetComponent<engine::SpriteRenderer>()) {
            // The position is taken as the middle of the glass: at y = 0 with a glass 4 high, the
            // foot is at -2.
            foot.y -= glass->Bounds().Size().y / 2.0f;
        }
    }
    // The camera counts screen pixels from the bottom, the UI from the top.
    const glm::vec3 screen = camera->WorldToScreenPoint(foot);
    // On a screen 1920 pixels high, a camera height of 500 becomes 1420 from the top.
    return glm::vec2{screen.x, static_cast<float>(engine::Camera::ScreenSize().y) - screen.y};
}

std::optional<glm::vec2> GuideController::FootOfBottle(std::size_t index) const {
    const engine::SceneObject* parent = hand1_ ? hand1_->Parent() : nullptr;
    const auto* parentRect = parent ? parent->GetComponent<engine::RectPlacement>() : nullptr;
    const auto pixel = FootPixel(index);
    // The hand's position is relative to its parent, so the pixel is converted into the parent's
    // rectangle. The result is empty without a hand, a parent rectangle or a foot.
    return parentRect && pixel ? parentRect->ScreenToLocalPoint(*pixel) : std::nullopt;
}

void GuideController::PlaceHand(glm::vec2 local) {
    if (auto* rect = hand1_ ? hand1_->GetComponent<engine::RectPlacement>() : nullptr) {
        rect->SetLocalPosition(local);
    }
}

void GuideController::SetShown(const engine::Ref<engine::TextLabel>& label, bool shown) {
    if (label) {
        label->Object().SetActive(shown);
    }
}

// A paused pulse would begin again from the scale it stopped at; it begins from rest instead.
void GuideController::RestartPulse(engine::Tween& tween, engine::SceneObject* object) {
    if (object) {
        object->GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
    tween.Restart();
}

// The pivot is taken as the tip. A rectangle at (100, 200), 50 wide and 80 high, with pivot (0.5,
// 0.25) gives (125, 260).
std::optional<glm::vec2> GuideController::HandTipPixel(const engine::SceneObject& hand) {
    const auto* rect = hand.GetComponent<engine::RectPlacement>();
    const auto screen = rect ? rect->ScreenRect() : std::nullopt;
    if (!screen) {
        return std::nullopt;
    }
    const glm::vec2 pivot = rect->Pivot();
    // Window pixels run downwards: the pivot's height counts from the rectangle's lower edge.
    return glm::vec2{screen->min.x + screen->size.x * pivot.x,
                     screen->min.y + screen->size.y * (1.0f - pivot.y)};
}

nlohmann::ordered_json GuideController::TextJson(const engine::TextLabel* label) {
    if (!label) {
        return nullptr;
    }
    return {{"shown", label->Object().ActiveInHierarchy()}, {"term", label->Term()}, {"text", label->Text()}};
}

nlohmann::ordered_json GuideController::DumpJson() {
    const GuideController* guide = Instance();
    if (!guide) {
        return nullptr;
    }
    nlohmann::ordered_json hand = nullptr;
    if (const engine::SceneObject* object = guide->hand1_.Get()) {
        const auto tip = HandTipPixel(*object);
        nlohmann::ordered_json pointsAt = nullptr;
        // The first bottle within 2 pixels on both axes wins: a foot at (300, 1420) matches a tip
        // at (301, 1418.5). Without a tip the loop does not run and atBottle stays null.
        for (std::size_t i = 0; tip && i < BottlesManager::Bottles().size(); ++i) {
            const auto foot = FootPixel(i);
            if (foot && std::abs(foot->x - tip->x) <= PointingSlackPixels &&
                std::abs(foot->y - tip->y) <= PointingSlackPixels) {
                pointsAt = static_cast<int>(i);
                break;
            }
        }
        hand = {{"shown", object->ActiveInHierarchy()},
                {"position", tip ? nlohmann::ordered_json{std::round(tip->x), std::round(tip->y)}
                                 : nlohmann::ordered_json(nullptr)},
                {"atBottle", std::move(pointsAt)}};
    }
    return {{"hand", std::move(hand)},
            {"instruction", TextJson(guide->firstLevelGuide_.Get())},
            {"tip", TextJson(guide->guideText_.Get())}};
}

void GuideController::RegisterComponentType() {
    // Each key is optional, and a missing one leaves its reference as it was; the other methods
    // check for null. The references must be set before OnCreated runs, because the pulses are
    // built from them there.
    engine::ComponentTypes::Register<GuideController>(
        std::string(kTypeName),
        [](GuideController& guide, const auto& values, const engine::PrefabContext& context) {
            if (values.contains("guideText")) {
                guide.SetGuideText(context.template FindComponent<engine::TextLabel>(values["guideText"]));
            }
            if (values.contains("firstLevelGuide")) {
                guide.SetFirstLevelGuide(
                    context.template FindComponent<engine::TextLabel>(values["firstLevelGuide"]));
            }
            if (values.contains("hand1")) {
                guide.SetHand(context.Find(values["hand1"]));
            }
        });
}

}  // namespace game
