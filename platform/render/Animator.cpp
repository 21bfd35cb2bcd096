/*
 * Plays clips on the object's transform and passes their events on. Configure or AddClip fills
 * clips_ and triggers_, SetTrigger or Play hands a clip to player_, and OnFrame drives Update,
 * which advances the player, writes the pose and then dispatches the events passed. Both triggers_
 * and player_ work with clips held in clips_, so those clips must stay in place while the animator
 * uses them.
 */
#include "platform/render/Animator.h"

#include "platform/base/ConfigAssets.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/time/Clock.h"

namespace engine {

void Animator::AddClip(AnimationClip clip, std::string trigger) {
    clips_.push_back(std::move(clip));
    if (!trigger.empty()) {
        // The trigger stores the address of the element just added, so clips_ must not move its
        // elements when it grows. Without a trigger the clip is reachable by name only.
        triggers_.emplace_back(std::move(trigger), &clips_.back());
    }
}

void Animator::SetTrigger(std::string_view trigger) {
    // The first trigger of that name wins; a later duplicate is never reached.
    for (const auto& [name, clip] : triggers_) {
        if (name == trigger) {
            player_.Play(*clip);
            return;
        }
    }
    Log::Warningf("[Animator] no clip for trigger '{}' on '{}'", trigger, Object().Name());
}

bool Animator::Play(std::string_view clipName) {
    const AnimationClip* clip = FindClip(clipName);
    if (!clip) {
        Log::Warningf("[Animator] no clip '{}' on '{}'", clipName, Object().Name());
        return false;
    }
    player_.Play(*clip);
    return true;
}

// The view points at the clip's own name and is empty when the player has no clip.
std::string_view Animator::CurrentClip() const {
    return player_.Clip() ? player_.Clip()->name : std::string_view{};
}

void Animator::Update(float deltaSeconds) {
    // A clip that has run to its end no longer holds the transform.
    if (!player_.IsPlaying()) {
        return;
    }
    passed_.clear();
    // Events are only collected here. A handler may start another clip, and running it now would
    // change the player in the middle of Advance and before the pose is read.
    player_.Advance(deltaSeconds, [this](const ClipEvent& event) { passed_.push_back(&event); });
    ClipPose pose = player_.Pose();
    Transform& transform = GetTransform();
    // An unset channel is skipped, so whatever other code wrote to that part of the transform
    // stays.
    if (pose.position) {
        transform.SetLocalPosition(*pose.position);
    }
    if (pose.rotation) {
        transform.SetLocalEulerAngles(*pose.rotation);
    }
    if (pose.scale) {
        transform.SetLocalScale(*pose.scale);
    }
    // Events run after the pose is written, so a callback that resets the transform has the
    // last word. The clip data outlives the calls: clips are never removed.
    for (const ClipEvent* event : passed_) {
        Dispatch(event->callback);
    }
}

void Animator::Bind(std::string callback, std::function<void()> handler) {
    handlers_.emplace_back(std::move(callback), std::move(handler));
}

// A bound handler takes precedence: the first with a matching name runs and the components are not
// asked. Otherwise the event goes to each component that is an AnimationEventReceiver, and the
// warning appears only if none of them returns true.
void Animator::Dispatch(const std::string& callback) {
    for (const auto& [name, handler] : handlers_) {
        if (name == callback) {
            handler();
            return;
        }
    }
    bool handled = false;
    SceneObject& object = Object();
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(&object.ComponentAt(i))) {
            // Unlike ||, |= still makes the call once `handled` is true, so later receivers get
            // the event too.
            handled |= receiver->OnAnimationEvent(callback);
        }
    }
    if (!handled) {
        Log::Warningf("[Animator] nothing on '{}' handles the animation event '{}'", object.Name(), callback);
    }
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : clips_) {
        if (clip.name == name) {
            return &clip;
        }
    }
    return nullptr;
}

void Animator::Configure(const nlohmann::ordered_json& values) {
    // `clips` may point into this asset, so the shared pointer is held until the function ends.
    // Inline "clips" take precedence, and "clipAsset" is then not looked at.
    std::shared_ptr<const nlohmann::ordered_json> asset;
    const nlohmann::ordered_json* clips = nullptr;
    if (auto inline_clips = values.find("clips"); inline_clips != values.end()) {
        clips = &*inline_clips;
    } else if (auto path = values.find("clipAsset"); path != values.end()) {
        asset = ConfigAssets::LoadJson(path->get<std::string>());
        if (!asset) {
            Log::Errorf("[Animator] no clip asset '{}'", path->get<std::string>());
        } else if (auto listed = asset->find("clips"); listed != asset->end()) {
            clips = &*listed;
        }
    }
    if (clips) {
        for (const auto& clipJson : *clips) {
            // The try block is inside the loop so that one malformed clip costs only itself.
            try {
                AddClip(AnimationClip::FromJson(clipJson));
            } catch (const std::exception& error) {
                Log::Errorf("[Animator] skipping a malformed clip: {}", error.what());
            }
        }
    }
    // Triggers come after the clips because FindClip must already see them. A trigger for a
    // skipped clip is logged and left out, and of several clips with one name it gets the first.
    if (auto triggers = values.find("triggers"); triggers != values.end()) {
        for (const auto& [trigger, clipName] : triggers->items()) {
            if (const AnimationClip* clip = FindClip(clipName.get<std::string>())) {
                triggers_.emplace_back(trigger, clip);
            } else {
                Log::Errorf("[Animator] trigger '{}' names no clip '{}'", trigger,
                            clipName.get<std::string>());
            }
        }
    }
}

// Event callbacks run inside this call, in the same frame as the pose that passed them.
void Animator::OnFrame() {
    Update(static_cast<float>(Clock::DeltaTime()));
}

}  // namespace engine
