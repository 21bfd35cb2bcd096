#include "framework/ui/UIConfig.h"

#include "platform/base/Log.h"

namespace corvane {

const std::array<UIConfig::PageField, 16>& UIConfig::PageFields() {
    static const std::array<PageField, 16> fields{{
        {"Splash", &UIConfig::Splash},
        {"Start", &UIConfig::Start},
        {"Main", &UIConfig::Main},
        {"Settle", &UIConfig::Settle},
        {"Info", &UIConfig::Info},
        {"Tips", &UIConfig::Tips},
        {"Shop", &UIConfig::Shop},
        {"ExtraBottle", &UIConfig::ExtraBottle},
        {"SpeedUp", &UIConfig::SpeedUp},
        {"Challenge", &UIConfig::Challenge},
        {"ChallengeLevelSettle", &UIConfig::ChallengeLevelSettle},
        {"ChallengeLevelFailed", &UIConfig::ChallengeLevelFailed},
        {"ChallengeLevelExit", &UIConfig::ChallengeLevelExit},
        {"NormalChallenge", &UIConfig::NormalChallenge},
        {"FirstNormalChallenge", &UIConfig::FirstNormalChallenge},
        {"NormalChallengeLevelSettle", &UIConfig::NormalChallengeLevelSettle},
    }};
    return fields;
}

std::shared_ptr<const engine::Sprite> UIConfig::GetSpriteByName(std::string_view spriteName) const {
    if (spriteName.empty()) {
        return nullptr;
    }
    for (const SpriteAtlas& atlas : spriteAtlas) {
        if (auto sprite = atlas.GetSprite(spriteName)) {
            return sprite;
        }
    }
    engine::Log::Errorf("Could not found sprite: {}", spriteName);
    return nullptr;
}

void from_json(const nlohmann::ordered_json& json, UIConfig& config) {
    for (const auto& [name, field] : UIConfig::PageFields()) {
        config.*field = json.value(std::string(name), std::string());
    }
    config.spriteAtlas.clear();
    if (const auto atlases = json.find("spriteAtlas"); atlases != json.end() && atlases->is_array()) {
        for (const auto& group : *atlases) {
            config.spriteAtlas.push_back(SpriteAtlas::FromManifestGroup(group.get<std::string>()));
        }
    }
}

}  // namespace corvane
