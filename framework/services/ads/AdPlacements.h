#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace corvane {

// One text per ad placement. A new asset holds in every field the field's own name.
struct AdPlacementTexts {
    std::string BannerMain = "BannerMain";
    std::string InterSwitchIn = "InterSwitchIn";
    std::string InterLevelFinish = "InterLevelFinish";
    std::string InterReset = "InterReset";
    std::string RVJumpLevel = "RVJumpLevel";
    std::string RVAddBottle = "RVAddBottle";
    std::string RVSpeedUp = "RVSpeedUp";
    std::string RVExtraStep = "RVExtraStep";
    std::string RVChallengeLevel = "RVChallengeLevel";
    std::string RVShopBg = "RVShopBg";
    std::string RVShopBottle = "RVShopBottle";
    std::string RVShopCap = "RVShopCap";
    std::string RVShopExtraCoin = "RVShopExtraCoin";
    std::string RVSettleCoin = "RVSettleCoin";
    std::string RVSignin = "RVSignin";
};

// The scene id of each placement: what the SDK and analytics hear.
struct AdSceneConfig : AdPlacementTexts {
    static constexpr std::string_view kTypeName = "AdSceneConfig";
};

// The ad key of each placement: only the ads handler hears it.
struct AdKeyConfig : AdPlacementTexts {
    static constexpr std::string_view kTypeName = "AdKeyConfig";
};

// Fields missing from the asset keep their own name; a field that is not text is an error.
void from_json(const nlohmann::ordered_json& json, AdPlacementTexts& texts);
void from_json(const nlohmann::ordered_json& json, AdSceneConfig& config);
void from_json(const nlohmann::ordered_json& json, AdKeyConfig& config);

}  // namespace corvane
