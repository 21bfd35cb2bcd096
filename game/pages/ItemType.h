#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The three kinds of look the shop sells, one tab each.
enum class ItemType : std::int32_t { Background = 0, Bottle = 1, Cap = 2 };

// How a shop slot's item is unlocked.
enum class RewardLockType : std::int32_t { Coin = 0, AD = 1 };

// "Background", "Bottle", "Cap" (the state dump's names).
std::string_view ItemTypeName(ItemType kind);

}  // namespace game
