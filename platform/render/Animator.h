#pragma once

#include "platform/core/Component.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/ClipPlayer.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Implemented by components that want the animation events of an Animator on their object:
// returns whether it knew the callback.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(std::string_view callback) = 0;
};

// Plays data-defined clips on its object's local transform. A named trigger starts the clip bound
// to it from its beginning; the clip's events call back into the object's components (bound
// handlers first, then every AnimationEventReceiver on the object). It advances on scaled frame
// time while enabled; Update(0) refreshes the pose without moving the playhead.
class Animator final : public Component {
public:
    Animator() = default;

    // Adds a clip; a non-empty trigger starts it.
    void AddClip(AnimationClip clip, std::string trigger = {});
    // Starts the clip bound to the trigger. An unknown trigger logs a warning and does nothing.
    void SetTrigger(std::string_view trigger);
    // Starts a clip by name.
    bool Play(std::string_view clipName);
    void StopPlayback() { player_.Stop(); }
    bool IsPlaying() const { return player_.IsPlaying(); }
    // The clip playing or last played to its end; empty when none.
    std::string_view CurrentClip() const;

    // Moves the playhead, writes the pose to the transform, then runs the events passed.
    void Update(float deltaSeconds);

    // A handler for a callback name, ahead of the receivers on the object.
    void Bind(std::string callback, std::function<void()> handler);

    // Prefab values: {"clips": [<clip>, ...] or "clipAsset": "Animations/BottleShake"
    //  (a configuration asset holding {"clips": [...]}), "triggers": {"vibration": "Shake"}}.
    // Clip format: AnimationClip::FromJson. Malformed clips are logged and skipped.
    void Configure(const nlohmann::ordered_json& values);

protected:
    void OnFrame() override;

private:
    void Dispatch(const std::string& callback);
    const AnimationClip* FindClip(std::string_view name) const;

    std::deque<AnimationClip> clips_;  // deque: the player points into it while clips are added
    std::vector<std::pair<std::string, const AnimationClip*>> triggers_;
    std::vector<std::pair<std::string, std::function<void()>>> handlers_;
    std::vector<const ClipEvent*> passed_;
    ClipPlayer player_;
};

}  // namespace engine
