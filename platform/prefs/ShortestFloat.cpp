/*
 * Prints a finite float in the fewest digits that identify it, then parses those digits as a
 * double; non-finite values are simply widened.
 */
#include "platform/prefs/ShortestFloat.h"

#include <charconv>
#include <cmath>

namespace engine {

double ShortestFloatAsDouble(float value) {
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double result = static_cast<double>(value);
    std::from_chars(text, written.ptr, result);
    return result;
}

}  // namespace engine
