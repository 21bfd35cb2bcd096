#include "game/flow/LotteryDefine.h"

namespace game {

void from_json(const nlohmann::ordered_json& json, LotteryDefine& define) {
    define.CoinCount = json.value("CoinCount", std::vector<std::int32_t>{});
}

}  // namespace game
