/*
 * Gives banner positions their text form.
 */
#include "framework/services/ads/BannerPos.h"

namespace corvane {

std::string BannerPosName(BannerPos pos) {
    // Without a default case, compilers can warn about an unnamed enumerator. A cast 5 gives "5".
    switch (pos) {
        case BannerPos::Bottom:
            return "Bottom";
        case BannerPos::Top:
            return "Top";
    }
    return std::to_string(static_cast<std::int32_t>(pos));
}

}  // namespace corvane
