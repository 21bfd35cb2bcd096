/*
 * Schedules tweens in three lanes of fixed slots held by one static Scheduler, and advances a lane
 * once per tick of its kind. Init must size the lanes before a tween can be taken. The factories
 * configure a case and start it, AddTween gives it the next slot, and Tick steps it, reports its
 * value and marks it once it is done. Marked tweens keep their slot until the sweep at the end of
 * a tick. The holes this leaves are closed by Reorganize before the next slot is given out or the
 * lane is walked again.
 */
#include "framework/tween/TweenManager.h"

#include <algorithm>
#include <array>
#include <vector>

#include "framework/tween/TweenManagerComponent.h"
#include "platform/base/Log.h"

namespace corvane {
namespace {

// One tick kind's slots and bookkeeping.
struct TweenLane {
    int framesCount = 0;
    std::vector<std::shared_ptr<TweenCase>> tweens;  // the slots: size fixed at Init
    // Tweens that hold a slot, including paused ones and those marked for killing but not yet
    // swept.
    int tweensCount = 0;
    bool hasActiveTweens = false;
    bool requiresActiveReorganization = false;
    // Lowest slot emptied since the last compaction, -1 when there is none.
    int reorganizeFromID = -1;
    int maxActiveLookupID = -1;
    std::vector<std::shared_ptr<TweenCase>> killingTweens;  // reserved to the capacity at Init

    int Capacity() const { return static_cast<int>(tweens.size()); }
};

struct Scheduler {
    std::array<TweenLane, 3> lanes;
    bool systemLogs = false;
};

// Built on first use with lanes of no slots, so before Init a tween is refused as if its lane were
// full.
Scheduler& TheScheduler() {
    static Scheduler scheduler;
    return scheduler;
}

bool IsKnown(TweenType type) {
    return type == TweenType::Update || type == TweenType::FixedUpdate || type == TweenType::LateUpdate;
}

// The enum's values 0, 1 and 2 are the array index. There is no range check here, so callers must
// pass a known kind.
TweenLane& LaneOf(TweenType type) {
    return TheScheduler().lanes[static_cast<std::size_t>(type)];
}

std::string_view NameOf(TweenType type) {
    switch (type) {
        case TweenType::Update:
            return "Update";
        case TweenType::FixedUpdate:
            return "FixedUpdate";
        case TweenType::LateUpdate:
            return "LateUpdate";
    }
    return "unknown";
}

template <typename Visit>
void ForEachScheduled(TweenLane& lane, Visit visit) {
    for (const auto& slot : lane.tweens) {
        if (slot) {
            visit(*slot);
        }
    }
}

// The shared pointer keeps the concrete type for the caller. The outcome of the start is not
// checked here.
template <typename Case>
std::shared_ptr<Case> Started(std::shared_ptr<Case> tween, float time, bool unscaledTime,
                              TweenType tweenType) {
    tween->SetTime(time).SetUnscaledMode(unscaledTime).SetType(tweenType).StartTween();
    return tween;
}

}  // namespace

void TweenManager::Init(int tweensUpdateCount, int tweensFixedUpdateCount, int tweensLateUpdateCount,
                        bool systemLogs) {
    // Without its ticking component a scheduler would take tweens and never run them.
    TweenManagerComponent::Instance();
    engine::Log::Info(ObjectName);
    Scheduler& scheduler = TheScheduler();
    // Same order as TweenType, because the index also picks the lane.
    const std::array<int, 3> capacities = {tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount};
    for (std::size_t i = 0; i < scheduler.lanes.size(); ++i) {
        TweenLane& lane = scheduler.lanes[i];
        // Callers may still hold these tweens. Clearing the slot id lets AddTween give them a new
        // slot later instead of taking them for scheduled ones.
        ForEachScheduled(lane, [](TweenCase& tween) {
            tween.activeId = -1;
            tween.isActive = false;
            tween.isKilling = false;
        });
        // Also sets the lane's tick counter back to 0.
        lane = TweenLane{};
        const auto capacity = static_cast<std::size_t>(std::max(0, capacities[i]));
        lane.tweens.resize(capacity);
        lane.killingTweens.reserve(capacity);
    }
    scheduler.systemLogs = systemLogs;
}

std::shared_ptr<TweenCaseDefault> TweenManager::DelayedCall(float delay, TweenCallback callback,
                                                            bool unscaledTime, TweenType tweenType) {
    auto tween = std::make_shared<TweenCaseDefault>();
    tween->OnComplete(std::move(callback));
    return Started(std::move(tween), delay, unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseFloat> TweenManager::DoFloat(float startValue, float resultValue, float time,
                                                      std::function<void(float)> callback, bool unscaledTime,
                                                      TweenType tweenType) {
    return Started(std::make_shared<TweenCaseFloat>(startValue, resultValue, std::move(callback)), time,
                   unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseColor> TweenManager::DoColor(engine::Color startValue, engine::Color resultValue,
                                                      float time, std::function<void(engine::Color)> callback,
                                                      bool unscaledTime, TweenType tweenType) {
    return Started(std::make_shared<TweenCaseColor>(startValue, resultValue, std::move(callback)), time,
                   unscaledTime, tweenType);
}

// Sets no time, since the case's constructor already did. With the counter at 10 and an offset of
// 1 the target is 11, so a case started by a callback in tick 10 is stepped in that tick but calls
// back in tick 11.
std::shared_ptr<TweenCaseNextFrame> TweenManager::NextFrame(TweenCallback callback, int framesOffset,
                                                            bool unscaledTime, TweenType updateMethod) {
    std::shared_ptr<TweenCaseNextFrame> tween;
    switch (updateMethod) {
        case TweenType::Update:
            tween = std::make_shared<TweenCaseUpdateNextFrame>(std::move(callback), framesOffset);
            break;
        case TweenType::FixedUpdate:
            tween = std::make_shared<TweenCaseFixedUpdateNextFrame>(std::move(callback), framesOffset);
            break;
        case TweenType::LateUpdate:
            tween = std::make_shared<TweenCaseLateUpdateNextFrame>(std::move(callback), framesOffset);
            break;
        default:
            return nullptr;
    }
    tween->SetUnscaledMode(unscaledTime).SetType(updateMethod).StartTween();
    return tween;
}

void TweenManager::Pause(TweenType tweenType) {
    if (IsKnown(tweenType)) {
        ForEachScheduled(LaneOf(tweenType), [](TweenCase& tween) { tween.Pause(); });
    }
}

void TweenManager::Resume(TweenType tweenType) {
    if (IsKnown(tweenType)) {
        ForEachScheduled(LaneOf(tweenType), [](TweenCase& tween) { tween.Resume(); });
    }
}

void TweenManager::PauseAll() {
    Pause(TweenType::Update);
    Pause(TweenType::FixedUpdate);
    Pause(TweenType::LateUpdate);
}

void TweenManager::ResumeAll() {
    Resume(TweenType::Update);
    Resume(TweenType::FixedUpdate);
    Resume(TweenType::LateUpdate);
}

void TweenManager::Remove(TweenType tweenType) {
    if (IsKnown(tweenType)) {
        ForEachScheduled(LaneOf(tweenType), [](TweenCase& tween) { tween.Kill(); });
    }
}

void TweenManager::RemoveAll() {
    Remove(TweenType::Update);
    Remove(TweenType::FixedUpdate);
    Remove(TweenType::LateUpdate);
}

void TweenManager::Update(const TweenTimeStep& step) {
    Tick(TweenType::Update, step);
}

void TweenManager::FixedUpdate(const TweenTimeStep& step) {
    Tick(TweenType::FixedUpdate, step);
}

void TweenManager::LateUpdate(const TweenTimeStep& step) {
    Tick(TweenType::LateUpdate, step);
}

int TweenManager::UpdateFramesCount() {
    return LaneOf(TweenType::Update).framesCount;
}

int TweenManager::FixedUpdateFramesCount() {
    return LaneOf(TweenType::FixedUpdate).framesCount;
}

int TweenManager::LateUpdateFramesCount() {
    return LaneOf(TweenType::LateUpdate).framesCount;
}

// The view spans the lane's whole capacity, so entries can be null, and a new Init invalidates it.
std::span<const std::shared_ptr<TweenCase>> TweenManager::UpdateTweens() {
    return LaneOf(TweenType::Update).tweens;
}

std::span<const std::shared_ptr<TweenCase>> TweenManager::FixedTweens() {
    return LaneOf(TweenType::FixedUpdate).tweens;
}

std::span<const std::shared_ptr<TweenCase>> TweenManager::LateTweens() {
    return LaneOf(TweenType::LateUpdate).tweens;
}

int TweenManager::TweensCount(TweenType tweenType) {
    return IsKnown(tweenType) ? LaneOf(tweenType).tweensCount : 0;
}

bool TweenManager::SystemLogs() {
    return TheScheduler().systemLogs;
}

// Returns whether the tween holds a slot afterwards. One that already has a slot keeps it and its
// lane, even when `tweenType` names another.
bool TweenManager::AddTween(TweenCase& tween, TweenType tweenType) {
    if (!IsKnown(tweenType)) {
        engine::Log::Errorf("[TweenManager] cannot schedule a tween of unknown kind {}",
                            static_cast<int>(tweenType));
        return false;
    }
    if (tween.activeId >= 0) {
        // Still in its slot: a tween killed earlier in this tick lives on instead of being
        // removed, and one that is running is not scheduled twice.
        if (tween.isKilling) {
            auto& killing = LaneOf(tween.scheduledIn).killingTweens;
            std::erase_if(killing, [&](const auto& marked) { return marked.get() == &tween; });
            tween.isKilling = false;
        }
        tween.isActive = true;
        return true;
    }
    TweenLane& lane = LaneOf(tweenType);
    // Compaction packs the tweens into slots 0 to tweensCount - 1, which makes tweensCount the
    // next free slot. With slots 0 and 2 taken the count is 2, and storing there would overwrite a
    // tween.
    if (lane.requiresActiveReorganization) {
        Reorganize(tweenType);
    }
    // Killed tweens count until they are swept, so a lane can refuse a tween although some of its
    // slots are about to be freed.
    if (lane.tweensCount >= lane.Capacity()) {
        engine::Log::Errorf("[TweenManager] cannot schedule a tween: all {} {} slots are in use",
                            lane.Capacity(), NameOf(tweenType));
        return false;
    }
    // The lane shares ownership, which needs an existing shared_ptr; a tween on the stack gives
    // null here.
    auto shared = tween.weak_from_this().lock();
    if (!shared) {
        engine::Log::Error("[TweenManager] cannot schedule a tween that was not made with std::make_shared");
        return false;
    }
    tween.isActive = true;
    tween.isKilling = false;
    tween.scheduledIn = tweenType;
    tween.activeId = lane.tweensCount;
    lane.maxActiveLookupID = lane.tweensCount;
    lane.tweens[static_cast<std::size_t>(lane.tweensCount)] = std::move(shared);
    lane.tweensCount += 1;
    lane.hasActiveTweens = true;
    return true;
}

void TweenManager::MarkForKilling(TweenCase& tween) {
    // Only a scheduled tween has a slot to give back; the list never outgrows the slots.
    if (tween.activeId < 0) {
        return;
    }
    auto& lane = LaneOf(tween.scheduledIn);
    // The copied shared_ptr keeps the tween alive after its slot is reset, until the list is
    // cleared.
    lane.killingTweens.push_back(lane.tweens[static_cast<std::size_t>(tween.activeId)]);
}

void TweenManager::RemoveActiveTween(TweenCase& tween) {
    TweenLane& lane = LaneOf(tween.scheduledIn);
    const int slot = tween.activeId;
    if (slot < 0 || slot >= lane.Capacity() || lane.tweens[static_cast<std::size_t>(slot)].get() != &tween) {
        return;
    }
    tween.activeId = -1;
    tween.isKilling = false;  // so that a later start can be killed again
    lane.requiresActiveReorganization = true;
    // Keeps the lowest hole: removing slots 5, 2 and 3 leaves 2.
    if (lane.reorganizeFromID == -1 || lane.reorganizeFromID > slot) {
        lane.reorganizeFromID = slot;
    }
    lane.tweens[static_cast<std::size_t>(slot)].reset();
    lane.tweensCount -= 1;
    lane.hasActiveTweens = lane.tweensCount > 0;
}

void TweenManager::ReorganizeUpdateActiveTweens() {
    Reorganize(TweenType::Update);
}

void TweenManager::ReorganizeFixedUpdateActiveTweens() {
    Reorganize(TweenType::FixedUpdate);
}

void TweenManager::ReorganizeLateUpdateActiveTweens() {
    Reorganize(TweenType::LateUpdate);
}

// Slides the later tweens down over the holes in one pass, keeping their order and updating their
// slot ids. With slots A, empty, C, empty, E it starts at 1 and ends at 4: C moves from 2 to 1,
// then E from 4 to 2, as two holes lie before it, and maxActiveLookupID ends at 2.
void TweenManager::Reorganize(TweenType tweenType) {
    TweenLane& lane = LaneOf(tweenType);
    if (lane.tweensCount <= 0) {
        lane.maxActiveLookupID = -1;
    } else {
        const int from = lane.reorganizeFromID;
        const int last = lane.maxActiveLookupID;
        lane.maxActiveLookupID = from - 1;
        if (from != last) {
            int holes = 1;
            for (int k = from + 1; k <= last; ++k) {
                auto& slot = lane.tweens[static_cast<std::size_t>(k)];
                if (!slot) {
                    ++holes;
                    continue;
                }
                const int target = k - holes;
                slot->activeId = target;
                // Moving the pointer leaves slot k null, so no tween sits in two slots.
                lane.tweens[static_cast<std::size_t>(target)] = std::move(slot);
                lane.maxActiveLookupID = target;
            }
        }
    }
    lane.reorganizeFromID = -1;
    lane.requiresActiveReorganization = false;
}

// Only marks the tween. Its slot is given back by the sweep in Tick, so a kill from inside a
// callback does not disturb the slots being walked. The isKilling test keeps a tween from being
// listed twice.
void TweenManager::Kill(TweenCase& tween) {
    if (!tween.isKilling) {
        tween.isActive = false;
        MarkForKilling(tween);
        tween.isKilling = true;
    }
}

void TweenManager::Tick(TweenType tweenType, const TweenTimeStep& step) {
    TweenLane& lane = LaneOf(tweenType);
    // Counted before the early return, so the counter advances in an empty lane too, and before
    // the tweens run, so a next-frame case compares with the current tick.
    ++lane.framesCount;
    if (!lane.hasActiveTweens) {
        return;
    }
    if (lane.requiresActiveReorganization) {
        Reorganize(tweenType);
    }
    // The count is read again every round: tweens started by a callback run in this same tick.
    for (int i = 0; i < lane.tweensCount; ++i) {
        TweenCase* tween = lane.tweens[static_cast<std::size_t>(i)].get();
        if (tween == nullptr) {
            continue;
        }
        // Comes before the active and paused tests, so a tween that is no longer valid is killed
        // even while paused.
        if (tween->Validate()) {
            if (!tween->isActive || tween->isPaused) {
                continue;
            }
            float deltaTime = step.unscaledDeltaTime;
            if (!tween->isUnscaled) {
                if (step.timeScale == 0.0f) {
                    continue;
                }
                deltaTime = step.deltaTime;
            }
            tween->NextState(deltaTime);
            tween->Invoke();
            // Read after Invoke, so a completion flagged by either call ends the tween in this
            // tick.
            if (!tween->isCompleted) {
                continue;
            }
            tween->DefaultComplete();
            tween->RunCompletionCallbacks();
        }
        // Reached by completed tweens and by invalid ones, which get no final value and no
        // callbacks.
        Kill(*tween);
    }
    // From the last to the first, so the lowest emptied slot is the one compaction starts at.
    for (auto it = lane.killingTweens.rbegin(); it != lane.killingTweens.rend(); ++it) {
        RemoveActiveTween(**it);
    }
    // Drops the list's references, which destroys tweens that nobody else holds; the reserved
    // storage stays for later ticks.
    lane.killingTweens.clear();
}

}  // namespace corvane
