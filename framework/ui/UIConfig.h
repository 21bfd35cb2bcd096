#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/ui/SpriteAtlas.h"
#include "platform/render/Sprite.h"

namespace corvane {

// The page templates of the game, opened as UIManager::Open(config.Main), and the sprite atlases
// the pages take their sprites from. Each page field is the template's resource path; the page
// is named after the template ("Pages/Main" makes the page "Main").
struct UIConfig {
    static constexpr std::string_view kTypeName = "UIConfig";

    std::string Splash;
    std::string Start;
    std::string Main;
    std::string Settle;
    std::string Info;
    std::string Tips;
    std::string Shop;
    std::string ExtraBottle;
    std::string SpeedUp;
    std::string Challenge;
    std::string ChallengeLevelSettle;
    std::string ChallengeLevelFailed;
    std::string ChallengeLevelExit;
    std::string NormalChallenge;
    std::string FirstNormalChallenge;
    std::string NormalChallengeLevelSettle;
    // Tester pages: nothing in the game opens them (withdrawal records, trial wallet).
    std::string Record;
    std::string Test;
    // Manifest groups, searched in order.
    std::vector<SpriteAtlas> spriteAtlas;

    // The first atlas's sprite of that name; nullptr for "" (silently) and for a name no atlas
    // has (with an error line).
    std::shared_ptr<const engine::Sprite> GetSpriteByName(std::string_view spriteName) const;

    // A page by its field, so that a misspelt page fails to compile instead of opening nothing:
    // &UIConfig::Shop.
    using PageTemplate = std::string UIConfig::*;

    // Every page field by its name, in declaration order (the state dump's "pages").
    using PageField = std::pair<std::string_view, PageTemplate>;
    static const std::array<PageField, 18>& PageFields();
};

void from_json(const nlohmann::ordered_json& json, UIConfig& config);

}  // namespace corvane
