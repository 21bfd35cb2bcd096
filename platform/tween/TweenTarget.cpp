/*
 * Builds a tween target's identity and answers whether that target still exists. Each factory
 * picks a liveness kind and stores what it needs, and IsAlive switches on that kind to choose the
 * test.
 */
#include "platform/tween/TweenTarget.h"

#include <utility>

namespace engine {

TweenTarget TweenTarget::Watched(const void* key, std::weak_ptr<const void> life) {
    TweenTarget target;
    target.key_ = key;
    target.liveness_ = Liveness::WeakReference;
    target.life_ = std::move(life);
    return target;
}

TweenTarget TweenTarget::Checked(const void* key, AliveCheck isAlive, std::uint64_t token) {
    TweenTarget target;
    target.key_ = key;
    // A null check function means Always, so IsAlive has no null pointer to call.
    target.liveness_ = isAlive ? Liveness::Check : Liveness::Always;
    target.isAlive_ = isAlive;
    target.token_ = token;
    return target;
}

TweenTarget TweenTarget::Anchored(const void* key, std::shared_ptr<const void> record,
                                  bool (*isAlive)(const void*)) {
    TweenTarget target;
    target.key_ = key;
    // Decided before the move below, which empties `record`; testing it afterwards would always
    // choose Always.
    target.liveness_ = record && isAlive ? Liveness::Record : Liveness::Always;
    target.record_ = std::move(record);
    target.recordAlive_ = isAlive;
    return target;
}

TweenTarget TweenTarget::Untracked(const void* key) {
    TweenTarget target;
    target.key_ = key;
    return target;
}

bool TweenTarget::IsAlive() const {
    switch (liveness_) {
        case Liveness::Always:
            return true;
        case Liveness::WeakReference:
            // A weak reference that never had an owner also counts as expired, so such a target is
            // gone from the start.
            return !life_.expired();
        case Liveness::Check:
            return isAlive_(key_, token_);
        case Liveness::Record:
            return recordAlive_(record_.get());
    }
    return true;
}

}  // namespace engine
