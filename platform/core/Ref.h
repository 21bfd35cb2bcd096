#pragma once

#include <memory>
#include <type_traits>

namespace engine {

class SceneObject;
class Component;

namespace detail {

// Shared between an object or component and every reference to it; the target pointer is
// cleared when the target is destroyed, so references read as empty from then on.
template <typename Base>
struct Anchor {
    Base* target = nullptr;
};

template <typename T>
using AnchorBase = std::conditional_t<std::is_base_of_v<Component, T>, Component, SceneObject>;

}  // namespace detail

// A non-owning reference to a scene object or component that reads as empty once its target is
// destroyed. Parents own children and components; everything else holds one of these.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            anchor_ = target->LifeAnchor();
        }
    }
    Ref(T& target) : anchor_(target.LifeAnchor()) {}
    template <typename U>
    requires(std::is_base_of_v<T, U> && !std::is_same_v<T, U>) Ref(const Ref<U>& other)
        : anchor_(other.anchor_) {}

    T* Get() const { return anchor_ ? static_cast<T*>(anchor_->target) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { anchor_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    template <typename U>
    friend class Ref;
    std::shared_ptr<detail::Anchor<detail::AnchorBase<T>>> anchor_;
};

}  // namespace engine
