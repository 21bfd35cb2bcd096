// The C++20 library pieces our code uses that the web toolchain's standard library (libc++ 13)
// does not have yet. Included before every source of the web build (cmake/WebDependencies.cmake);
// each piece steps aside where the library has it, so a newer toolchain uses its own.
#pragma once

#ifdef __cplusplus
#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <compare>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <ranges>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

// <coroutine> here is the Coroutines TS header under the standard names (coroutine, beside this
// file); the compiler would warn at every co_await that the TS names are going away.
#if defined(__clang__) && __has_warning("-Wdeprecated-experimental-coroutine")
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#endif

namespace std {

// Three-way comparison of strings (a defaulted operator<=> of a struct with string members
// uses it too).
template <class Char, class Traits, class Alloc>
inline strong_ordering operator<=>(const basic_string<Char, Traits, Alloc>& left,
                                   const basic_string<Char, Traits, Alloc>& right) noexcept {
    return left.compare(right) <=> 0;
}
template <class Char, class Traits>
inline strong_ordering operator<=>(basic_string_view<Char, Traits> left,
                                   basic_string_view<Char, Traits> right) noexcept {
    return left.compare(right) <=> 0;
}

namespace chrono {
template <class LeftRep, class LeftPeriod, class RightRep, class RightPeriod>
constexpr auto operator<=>(const duration<LeftRep, LeftPeriod>& left,
                           const duration<RightRep, RightPeriod>& right) {
    using Common = common_type_t<duration<LeftRep, LeftPeriod>, duration<RightRep, RightPeriod>>;
    return Common(left).count() <=> Common(right).count();
}
template <class Clock, class LeftDuration, class RightDuration>
constexpr auto operator<=>(const time_point<Clock, LeftDuration>& left,
                           const time_point<Clock, RightDuration>& right) {
    return left.time_since_epoch() <=> right.time_since_epoch();
}
}  // namespace chrono

namespace ranges {
namespace watersort_compat {

// The range algorithms we use, with projections, over any range whose begin and end compare.
struct FindIf {
    template <class Range, class Predicate, class Projection = identity>
    constexpr auto operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        auto first = ranges::begin(range);
        auto last = ranges::end(range);
        for (; first != last; ++first) {
            if (std::invoke(predicate, std::invoke(projection, *first))) {
                break;
            }
        }
        return first;
    }
};
struct Find {
    template <class Range, class Value, class Projection = identity>
    constexpr auto operator()(Range&& range, const Value& value, Projection projection = {}) const {
        return FindIf{}(
            range, [&value](const auto& element) { return element == value; }, projection);
    }
};
struct AnyOf {
    template <class Range, class Predicate, class Projection = identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        return FindIf{}(range, predicate, projection) != ranges::end(range);
    }
};
struct AllOf {
    template <class Range, class Predicate, class Projection = identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        return !AnyOf{}(range, std::not_fn(predicate), projection);
    }
};
struct NoneOf {
    template <class Range, class Predicate, class Projection = identity>
    constexpr bool operator()(Range&& range, Predicate predicate, Projection projection = {}) const {
        return !AnyOf{}(range, predicate, projection);
    }
};
struct Equal {
    template <class Left, class Right, class Predicate = std::equal_to<>, class LeftProjection = identity,
              class RightProjection = identity>
    constexpr bool operator()(Left&& left, Right&& right, Predicate predicate = {},
                              LeftProjection leftProjection = {},
                              RightProjection rightProjection = {}) const {
        auto l = ranges::begin(left);
        auto lEnd = ranges::end(left);
        auto r = ranges::begin(right);
        auto rEnd = ranges::end(right);
        for (; l != lEnd && r != rEnd; ++l, ++r) {
            if (!std::invoke(predicate, std::invoke(leftProjection, *l), std::invoke(rightProjection, *r))) {
                return false;
            }
        }
        return l == lEnd && r == rEnd;
    }
};
struct Count {
    template <class Range, class Value, class Projection = identity>
    constexpr auto operator()(Range&& range, const Value& value, Projection projection = {}) const {
        iter_difference_t<ranges::iterator_t<Range>> count = 0;
        for (auto&& element : range) {
            if (std::invoke(projection, element) == value) {
                ++count;
            }
        }
        return count;
    }
};

}  // namespace watersort_compat

inline constexpr watersort_compat::Find find{};
inline constexpr watersort_compat::FindIf find_if{};
inline constexpr watersort_compat::AnyOf any_of{};
inline constexpr watersort_compat::AllOf all_of{};
inline constexpr watersort_compat::NoneOf none_of{};
inline constexpr watersort_compat::Equal equal{};
inline constexpr watersort_compat::Count count{};

}  // namespace ranges

// A thread that joins when it goes out of scope (without the stop token).
class jthread : public thread {
public:
    using thread::thread;
    jthread() noexcept = default;
    jthread(jthread&&) noexcept = default;
    jthread& operator=(jthread&& other) noexcept {
        if (joinable()) {
            join();
        }
        thread::operator=(std::move(other));
        return *this;
    }
    ~jthread() {
        if (joinable()) {
            join();
        }
    }
};

// Floating-point text conversion: the shortest text that reads back as the same value, and
// reading in the "C" locale (the only one the page has).
namespace watersort_compat {
template <class Float>
inline to_chars_result FloatToChars(char* first, char* last, Float value) {
    char text[64];
    int length = 0;
    for (int precision = 1; precision <= 17; ++precision) {
        length = std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
        if (static_cast<Float>(std::strtod(text, nullptr)) == value) {
            break;
        }
    }
    if (length < 0 || length > last - first) {
        return {last, errc::value_too_large};
    }
    return {std::copy(text, text + length, first), errc{}};
}
template <class Float>
inline from_chars_result FloatFromChars(const char* first, const char* last, Float& value) {
    // strtod also takes leading spaces, a '+', and hexadecimal: from_chars does not.
    if (first == last || *first == ' ' || *first == '+' || *first == '\t' || *first == '\n') {
        return {first, errc::invalid_argument};
    }
    std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    const std::ptrdiff_t used = end - text.c_str();
    if (used == 0 || text.find_first_of("xX") < static_cast<std::size_t>(used)) {
        return {first, errc::invalid_argument};
    }
    if (errno == ERANGE) {
        return {first + used, errc::result_out_of_range};
    }
    value = static_cast<Float>(read);
    return {first + used, errc{}};
}
}  // namespace watersort_compat

inline to_chars_result to_chars(char* first, char* last, float value) {
    return watersort_compat::FloatToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return watersort_compat::FloatToChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return watersort_compat::FloatFromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return watersort_compat::FloatFromChars(first, last, value);
}

}  // namespace std

#endif  // libc++ before 14
#endif  // __cplusplus
