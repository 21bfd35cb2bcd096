/*
 * Fills a LotteryDefine from JSON through a table tying each key to its member.
 */
#include "game/flow/LotteryDefine.h"

#include "platform/base/JsonFields.h"

namespace game {
namespace {

constexpr engine::JsonFieldList kLotteryFields{engine::JsonField{"CoinCount", &LotteryDefine::CoinCount}};

}  // namespace

// The JSON library finds this by argument-dependent lookup, so it must stay in the struct's
// namespace.
void from_json(const nlohmann::ordered_json& json, LotteryDefine& define) {
    kLotteryFields.Read(json, define);
}

}  // namespace game
