/*
 * Answers purchase calls locally: the key is ignored, and an empty callback is skipped because
 * calling an empty std::function would throw.
 */
#include "framework/services/app/IAPPurchase.h"

namespace corvane::IAPPurchase {

void CompleteAtOnce(std::string_view, std::function<void()> iapCallback) {
    if (iapCallback) {
        iapCallback();
    }
}

std::string PriceOf(std::string_view) {
    return std::string(DefaultPrice);
}

}  // namespace corvane::IAPPurchase
