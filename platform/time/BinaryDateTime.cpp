/*
 * Packs a local time into 64 bits as UTC ticks plus kind bits, and unpacks it again, using seconds
 * since 1970 for the time zone lookup and kEpochSeconds to shift between that epoch and year 1.
 */
#include "platform/time/BinaryDateTime.h"

#include "platform/time/TimeZone.h"

namespace engine {
namespace {

constexpr std::uint64_t kLocalKind = std::uint64_t{1} << 63;
constexpr std::uint64_t kUtcKind = std::uint64_t{1} << 62;
constexpr std::int64_t kTicksMask = (std::int64_t{1} << 62) - 1;
// The last tick of 9999-12-31; a local stamp past it wrapped below year 1 when written.
constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr std::int64_t kTicksCeiling = std::int64_t{1} << 62;

// Rounds toward the past for negative values too: -15 by 10 gives -2, where plain division gives
// -1.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    const std::int64_t quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

}  // namespace

std::int64_t BinaryDateTime::FromLocal(LocalDateTime local) {
    std::int64_t utcTicks = (TimeZone::ToUtcSeconds(local) + kEpochSeconds) * kTicksPerSecond;
    // East of UTC, the first hours of year 1 fall below tick 0. Adding 2^62 keeps the count within
    // the low 62 bits, so the kind bits stay clear for the OR below.
    if (utcTicks < 0) {
        utcTicks += kTicksCeiling;
    }
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utcTicks) | kLocalKind);
}

std::int64_t BinaryDateTime::ToLocalTicks(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    std::int64_t ticks = binary & kTicksMask;
    if ((bits & (kLocalKind | kUtcKind)) == 0) {
        return ticks;  // wall-clock ticks already
    }
    // Undoes the wrap made by FromLocal: tick -1 is stored as 2^62 - 1, which lies above
    // kMaxTicks, and comes back as -1.
    if ((bits & kLocalKind) != 0 && ticks > kMaxTicks) {
        ticks -= kTicksCeiling;
    }
    const std::int64_t utcSeconds = FloorDiv(ticks, kTicksPerSecond) - kEpochSeconds;
    return ticks + TimeZone::UtcOffsetAtUtc(utcSeconds) * kTicksPerSecond;
}

LocalDateTime BinaryDateTime::ToLocal(std::int64_t binary) {
    return LocalDateTime::FromSecondsSinceEpoch(FloorDiv(ToLocalTicks(binary), kTicksPerSecond) -
                                                kEpochSeconds);
}

}  // namespace engine
