#pragma once

#include <nlohmann/json_fwd.hpp>

#include "framework/core/PoolTemplate.h"

namespace game {

// The board's effect templates, a configuration asset ("ParticleDefine"): each entry names the
// prefab of one effect, e.g. {"completeParticle": "Prefabs/Effects/CompleteEffect"}.
struct ParticleDefine {
    corvane::PoolTemplate completeParticle;  // a bottle is completed and capped
    corvane::PoolTemplate settleParticle;    // the whole board is solved
};

// A named prefab that cannot be loaded reads as empty; the effect is then not played.
void from_json(const nlohmann::ordered_json& json, ParticleDefine& define);

}  // namespace game
