#pragma once

#include <string_view>

namespace engine {
class PrefabTemplate;
class SceneObject;
}  // namespace engine

namespace game {

// Makes cell `index` of a vertical list from the cell template, under `parent`: named by its
// index ("0", "1", ...) so that scripts reach it as click PAGE/.../parent/2/..., at local scale
// 1 and depth 0, stacked downwards from the top of the parent by the cell's own height, and the
// parent grown to hold it so the list scrolls over all cells.
engine::SceneObject& MakeListCell(const engine::PrefabTemplate& cell, engine::SceneObject& parent, int index);

}  // namespace game
