/*
 * Places one cell of a vertical list from its index, height and template offset, and enlarges the
 * parent when the cell would not fit.
 */
#include "game/pages/ListCells.h"

#include <string>

#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectPlacement.h"

namespace game {

engine::SceneObject& MakeListCell(const engine::PrefabTemplate& cell, engine::SceneObject& parent,
                                  int index) {
    engine::SceneObject& made = engine::Prefabs::Instantiate(cell, &parent);
    made.SetName(std::to_string(index));
    engine::Transform& transform = made.GetTransform();
    transform.SetLocalScale(glm::vec3(1.0f));
    glm::vec3 position = transform.LocalPosition();
    position.z = 0.0f;
    transform.SetLocalPosition(position);

    auto* rect = made.GetComponent<engine::RectPlacement>();
    if (!rect) {
        return made;
    }
    const float height = rect->Size().y;
    const glm::vec2 top = rect->AnchoredPosition();
    // With a template offset of -10 and height 100, cell 2 lands at -10 - 200 = -210 and needs 300
    // + 10 = 310 units of parent. A parent already that tall keeps its size, so making cells never
    // shrinks it.
    rect->SetAnchoredPosition({top.x, top.y - height * static_cast<float>(index)});
    if (auto* list = parent.GetComponent<engine::RectPlacement>()) {
        const float needed = height * static_cast<float>(index + 1) - top.y;
        if (list->Size().y < needed) {
            list->SetSize({list->Size().x, needed});
        }
    }
    return made;
}

}  // namespace game
