/*
 * Fills the ad placement texts from JSON through one table that pairs each key with a struct
 * member. Both config types derive from AdPlacementTexts, so their overloads pass the base part to
 * the same reader and cannot drift apart.
 */
#include "framework/services/ads/AdPlacements.h"

#include "platform/base/JsonFields.h"

namespace corvane {
namespace {

using engine::JsonField;

// A new placement needs a member in AdPlacementTexts and a row here; without the row, the asset's
// value is not read and the default text stays.
constexpr engine::JsonFieldList kPlacementFields{
    JsonField{"BannerMain", &AdPlacementTexts::BannerMain},
    JsonField{"InterSwitchIn", &AdPlacementTexts::InterSwitchIn},
    JsonField{"InterLevelFinish", &AdPlacementTexts::InterLevelFinish},
    JsonField{"InterReset", &AdPlacementTexts::InterReset},
    JsonField{"RVJumpLevel", &AdPlacementTexts::RVJumpLevel},
    JsonField{"RVAddBottle", &AdPlacementTexts::RVAddBottle},
    JsonField{"RVSpeedUp", &AdPlacementTexts::RVSpeedUp},
    JsonField{"RVExtraStep", &AdPlacementTexts::RVExtraStep},
    JsonField{"RVChallengeLevel", &AdPlacementTexts::RVChallengeLevel},
    JsonField{"RVShopBg", &AdPlacementTexts::RVShopBg},
    JsonField{"RVShopBottle", &AdPlacementTexts::RVShopBottle},
    JsonField{"RVShopCap", &AdPlacementTexts::RVShopCap},
    JsonField{"RVShopExtraCoin", &AdPlacementTexts::RVShopExtraCoin},
    JsonField{"RVSettleCoin", &AdPlacementTexts::RVSettleCoin},
    JsonField{"RVSignin", &AdPlacementTexts::RVSignin}};

}  // namespace

void from_json(const nlohmann::ordered_json& json, AdPlacementTexts& texts) {
    kPlacementFields.Read(json, texts);
}

void from_json(const nlohmann::ordered_json& json, AdSceneConfig& config) {
    // The cast selects the base overload; without it the call would resolve to this same function
    // and recurse without end.
    from_json(json, static_cast<AdPlacementTexts&>(config));
}

void from_json(const nlohmann::ordered_json& json, AdKeyConfig& config) {
    from_json(json, static_cast<AdPlacementTexts&>(config));
}

}  // namespace corvane
