#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Who a tween animates: an identity to kill tweens by, and a way to tell whether the object still
// exists. A tween whose target is gone stops quietly at its next step, without touching it and
// without running its completion callback.
class TweenTarget {
public:
    using AliveCheck = bool (*)(const void* key, std::uint64_t token);

    // No object: nothing to kill by, never gone (a sequence of callbacks, a free-standing value).
    TweenTarget() = default;

    // An object kept in shared ownership; gone when its last owner lets go.
    template <typename T>
    static TweenTarget Shared(const std::shared_ptr<T>& object) {
        return Watched(object.get(), std::weak_ptr<const void>(object));
    }
    // `key` identifies the object; `life` is any weak reference that expires with it.
    static TweenTarget Watched(const void* key, std::weak_ptr<const void> life);
    // For handle-based objects: `isAlive(key, token)` answers, e.g. by comparing a generation.
    static TweenTarget Checked(const void* key, AliveCheck isAlive, std::uint64_t token);
    // For objects that share a small record with their references, cleared when they die: the
    // target holds the record and `isAlive(record)` reads it.
    static TweenTarget Anchored(const void* key, std::shared_ptr<const void> record,
                                bool (*isAlive)(const void*));
    // An identity only; the caller kills the tweens before the object goes away.
    static TweenTarget Untracked(const void* key);

    const void* Key() const { return key_; }
    bool IsAlive() const;

private:
    enum class Liveness : std::uint8_t { Always, WeakReference, Check, Record };

    const void* key_ = nullptr;
    Liveness liveness_ = Liveness::Always;
    std::weak_ptr<const void> life_;
    std::shared_ptr<const void> record_;
    bool (*recordAlive_)(const void*) = nullptr;
    AliveCheck isAlive_ = nullptr;
    std::uint64_t token_ = 0;
};

}  // namespace engine
