#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace corvane {

// The purchase operations both app handlers share: real purchasing is not part of the game, so a
// request completes at once and every product has the same price.
namespace IAPPurchase {

inline constexpr std::string_view DefaultPrice = "$2.99";

// Runs the completion once, when there is one.
void CompleteAtOnce(std::string_view iapKey, std::function<void()> iapCallback);
std::string PriceOf(std::string_view iapKey);

}  // namespace IAPPurchase

}  // namespace corvane
