/*
 * Fills a UIConfig from JSON and looks sprites up across its atlases. PageFields pairs each page's
 * JSON key with its member, and from_json walks that table, so a page missing from it is never
 * read. The atlas list goes through ManifestGroups, which turns group names into loaded atlases.
 */
#include "framework/ui/UIConfig.h"

#include "platform/base/JsonFields.h"
#include "platform/base/Log.h"

namespace corvane {
namespace {

// The atlases by the names of their manifest groups; anything but a list names none.
struct ManifestGroups {
    void Read(const nlohmann::ordered_json& json, std::vector<SpriteAtlas>& atlases) const {
        // Cleared up front so that a repeated read replaces the earlier atlases instead of adding
        // to them.
        atlases.clear();
        if (!json.is_array()) {
            return;
        }
        std::vector<std::string> groups;
        engine::JsonValue{}.Read(json, groups);
        for (const auto& group : groups) {
            atlases.push_back(SpriteAtlas::FromManifestGroup(group));
        }
    }
};

}  // namespace

const std::array<UIConfig::PageField, 18>& UIConfig::PageFields() {
    // Keep the size equal to the number of entries: one too many fails to compile, but one too few
    // leaves a null member pointer that from_json would follow.
    static const std::array<PageField, 18> fields{{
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
        {"Record", &UIConfig::Record},
        {"Test", &UIConfig::Test},
    }};
    return fields;
}

std::shared_ptr<const engine::Sprite> UIConfig::GetSpriteByName(std::string_view spriteName) const {
    if (spriteName.empty()) {
        return nullptr;
    }
    // List order decides when two atlases share a name. A null result moves on to the next atlas,
    // so the error is logged only after all have been tried.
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
        engine::ReadJsonMember(json, name, config.*field);
    }
    engine::ReadJsonMember(json, "spriteAtlas", config.spriteAtlas, ManifestGroups{});
}

}  // namespace corvane
