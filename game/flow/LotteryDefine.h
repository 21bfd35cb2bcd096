#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

// Coin amounts of a lottery the designers keep in the asset set; no part of the game reads it.
struct LotteryDefine {
    static constexpr std::string_view kTypeName = "LotteryDefine";

    std::vector<std::int32_t> CoinCount;
};

void from_json(const nlohmann::ordered_json& json, LotteryDefine& define);

}  // namespace game
