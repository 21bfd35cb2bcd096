#pragma once

#include <memory>

#include "platform/core/Prefab.h"

namespace corvane {

// What a pool copies: a loaded prefab template (engine::Prefabs::Load("Bottle")); empty for none.
using PoolTemplate = std::shared_ptr<const engine::PrefabTemplate>;

}  // namespace corvane
