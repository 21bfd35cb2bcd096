#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/MultiPoolTemplate.h"
#include "framework/core/PoolTemplate.h"
#include "framework/core/PoolType.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace corvane {

// The description a pool is built from.
struct PoolSettings {
    std::string name;
    PoolType type = PoolType::Single;
    PoolTemplate singlePoolTemplate;
    std::vector<MultiPoolTemplate> multiPoolTemplatesList;
    // Copies made per template when the pool is initialised.
    std::int32_t size = 0;
    // May the pool grow by one copy when every copy is in use.
    bool autoSizeIncrement = false;
    // Parent of the copies; empty means the pool manager's object.
    engine::Ref<engine::SceneObject> objectsContainer;
};

}  // namespace corvane
