#include "game/board/ParticleDefine.h"

#include <nlohmann/json.hpp>

#include <string>

#include "platform/core/Prefab.h"

namespace game {
namespace {

corvane::PoolTemplate LoadTemplate(const nlohmann::ordered_json& json, const char* field) {
    auto path = json.find(field);
    if (path == json.end() || !path->is_string()) {
        return nullptr;
    }
    return engine::Prefabs::Load(path->get<std::string>());
}

}  // namespace

void from_json(const nlohmann::ordered_json& json, ParticleDefine& define) {
    define.completeParticle = LoadTemplate(json, "completeParticle");
    define.settleParticle = LoadTemplate(json, "settleParticle");
}

}  // namespace game
