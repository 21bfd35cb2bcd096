/*
 * Reads the board's effect templates from JSON through a field table, loading each prefab as its
 * member is read.
 */
#include "game/board/ParticleDefine.h"

#include <nlohmann/json.hpp>

#include <string>

#include "platform/base/JsonFields.h"
#include "platform/core/Prefab.h"

namespace game {
namespace {

// The asset names each effect by its prefab's resource path.
struct PrefabByPath {
    // A value that is not a string empties the member instead of failing the load.
    void Read(const nlohmann::ordered_json& json, corvane::PoolTemplate& prefab) const {
        prefab = json.is_string() ? engine::Prefabs::Load(json.get<std::string>()) : nullptr;
    }
};

// A new effect needs an entry here as well as its struct member.
constexpr engine::JsonFieldList kParticleDefineFields{
    engine::JsonField{"completeParticle", &ParticleDefine::completeParticle, PrefabByPath{}},
    engine::JsonField{"settleParticle", &ParticleDefine::settleParticle, PrefabByPath{}}};

}  // namespace

void from_json(const nlohmann::ordered_json& json, ParticleDefine& define) {
    kParticleDefineFields.Read(json, define);
}

}  // namespace game
