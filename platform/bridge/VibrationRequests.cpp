/*
 * Keeps two running counts in one static object. Note raises the total every time and the second
 * count only for a real vibration, so vibrated cannot exceed requested.
 */
#include "platform/bridge/VibrationRequests.h"

namespace engine {
namespace {

struct Counts {
    std::int64_t requested = 0;
    std::int64_t vibrated = 0;
};

Counts& Shared() {
    static Counts counts;
    return counts;
}

}  // namespace

void VibrationRequests::Note(bool vibrated) {
    ++Shared().requested;
    if (vibrated) {
        ++Shared().vibrated;
    }
}

std::int64_t VibrationRequests::Requested() {
    return Shared().requested;
}

std::int64_t VibrationRequests::Vibrated() {
    return Shared().vibrated;
}

void VibrationRequests::Reset() {
    Shared() = Counts{};
}

}  // namespace engine
