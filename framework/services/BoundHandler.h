#pragma once

#include <concepts>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace corvane {

// The handler a service façade forwards to: a component that implements the façade's handler
// interface, held without owning it. Reads as unbound before Bind and once the handler's object
// is gone (the end of the run), so a late call is skipped instead of reaching a dead object.
template <typename Interface>
class BoundHandler {
public:
    template <typename Handler>
    requires std::derived_from<Handler, engine::Component> && std::derived_from<Handler, Interface>
    void Bind(Handler& handler) {
        owner_ = engine::Ref<engine::Component>(static_cast<engine::Component&>(handler));
        handler_ = &handler;
    }
    void Reset() {
        owner_.Reset();
        handler_ = nullptr;
    }
    Interface* Get() const { return owner_ ? handler_ : nullptr; }

private:
    engine::Ref<engine::Component> owner_;
    Interface* handler_ = nullptr;
};

}  // namespace corvane
