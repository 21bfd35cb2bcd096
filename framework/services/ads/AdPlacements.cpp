#include "framework/services/ads/AdPlacements.h"

namespace corvane {
namespace {

void Read(const nlohmann::ordered_json& json, const char* field, std::string& text) {
    if (auto found = json.find(field); found != json.end()) {
        text = found->get<std::string>();
    }
}

}  // namespace

void from_json(const nlohmann::ordered_json& json, AdPlacementTexts& texts) {
    Read(json, "BannerMain", texts.BannerMain);
    Read(json, "InterSwitchIn", texts.InterSwitchIn);
    Read(json, "InterLevelFinish", texts.InterLevelFinish);
    Read(json, "InterReset", texts.InterReset);
    Read(json, "RVJumpLevel", texts.RVJumpLevel);
    Read(json, "RVAddBottle", texts.RVAddBottle);
    Read(json, "RVSpeedUp", texts.RVSpeedUp);
    Read(json, "RVExtraStep", texts.RVExtraStep);
    Read(json, "RVChallengeLevel", texts.RVChallengeLevel);
    Read(json, "RVShopBg", texts.RVShopBg);
    Read(json, "RVShopBottle", texts.RVShopBottle);
    Read(json, "RVShopCap", texts.RVShopCap);
    Read(json, "RVShopExtraCoin", texts.RVShopExtraCoin);
    Read(json, "RVSettleCoin", texts.RVSettleCoin);
    Read(json, "RVSignin", texts.RVSignin);
}

void from_json(const nlohmann::ordered_json& json, AdSceneConfig& config) {
    from_json(json, static_cast<AdPlacementTexts&>(config));
}

void from_json(const nlohmann::ordered_json& json, AdKeyConfig& config) {
    from_json(json, static_cast<AdPlacementTexts&>(config));
}

}  // namespace corvane
