#pragma once

#include <string_view>

#include "framework/ui/PageElement.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace game {

// The component T of the element of that name below a list cell (depth first), or empty with an
// error line when the cell's template lacks it.
template <typename T>
engine::Ref<T> CellElement(const engine::Component& cell, std::string_view name) {
    engine::SceneObject* found = corvane::page_detail::FindElement(cell.Object(), name);
    return engine::Ref<T>(found ? found->GetComponent<T>() : nullptr);
}

}  // namespace game
