#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Reading the puzzle database's JSON. The asset is data a designer or a tool wrote, so every
// number is checked against the field it goes into: converting 1e308 into an int, or 1e40 into a
// float, is undefined behaviour, never a value to play with.
namespace game::json_fields {

// A member that does not fit its field. The text leads with where it sits in the asset
// ("LevelData[3].steps: 1e+308 is not a whole number from ...").
class FieldError : public std::invalid_argument {
public:
    FieldError(std::string path, std::string reason)
        : std::invalid_argument(path.empty() ? reason : path + ": " + reason),
          path_(std::move(path)),
          reason_(std::move(reason)) {}

    // The same error one level further out: a member name, or an "[index]" of a list.
    FieldError Within(std::string_view parent) const {
        std::string path(parent);
        if (!path_.empty() && path_.front() != '[') {
            path += '.';
        }
        return FieldError(path + path_, reason_);
    }

private:
    std::string path_;
    std::string reason_;
};

template <typename T>
inline constexpr bool IsNumberField = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

template <typename T>
struct IsList : std::false_type {};
template <typename T, typename Allocator>
struct IsList<std::vector<T, Allocator>> : std::true_type {};

// Whole-number fields take integers within their range, or an integral float (3.0) within it;
// float fields take any number within the float range.
template <typename Number>
Number ReadNumber(const nlohmann::ordered_json& json) {
    if constexpr (std::is_integral_v<Number>) {
        static_assert(std::is_signed_v<Number>, "the asset has signed whole numbers only");
        constexpr Number lowest = std::numeric_limits<Number>::min();
        constexpr Number highest = std::numeric_limits<Number>::max();
        if (json.is_number_unsigned()) {
            const auto value = json.get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(highest)) {
                return static_cast<Number>(value);
            }
        } else if (json.is_number_integer()) {
            const auto value = json.get<std::int64_t>();
            if (value >= lowest && value <= highest) {
                return static_cast<Number>(value);
            }
        } else if (json.is_number_float()) {
            // -lowest is a power of two, exact as a double, unlike highest for 64-bit fields.
            const double value = json.get<double>();
            if (std::trunc(value) == value && value >= static_cast<double>(lowest) &&
                value < -static_cast<double>(lowest)) {
                return static_cast<Number>(value);
            }
        }
        throw FieldError({},
                         fmt::format("{} is not a whole number from {} to {}", json.dump(), lowest, highest));
    } else {
        if (json.is_number()) {
            const double value = json.get<double>();
            if (std::fabs(value) <= static_cast<double>(std::numeric_limits<Number>::max())) {
                return static_cast<Number>(value);
            }
        }
        throw FieldError({}, fmt::format("{} is not a number within the range of a float", json.dump()));
    }
}

// Numbers as above, lists item by item (naming the index that failed), anything else through
// its own from_json.
template <typename T>
void ReadValue(const nlohmann::ordered_json& json, T& field) {
    if constexpr (IsNumberField<T>) {
        field = ReadNumber<T>(json);
    } else if constexpr (IsList<T>::value) {
        if (!json.is_array()) {
            throw FieldError({}, fmt::format("{} where a list belongs", json.type_name()));
        }
        T items(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            try {
                ReadValue(json[i], items[i]);
            } catch (const FieldError& error) {
                throw error.Within(fmt::format("[{}]", i));
            } catch (const std::exception& error) {
                throw FieldError(fmt::format("[{}]", i), error.what());
            }
        }
        field = std::move(items);
    } else {
        json.get_to(field);
    }
}

// Reads a member when the asset has it and keeps the field's default otherwise, as a newly created
// asset would. A member that does not fit still fails the load, as a FieldError naming it.
template <typename T>
void ReadOptional(const nlohmann::ordered_json& json, std::string_view name, T& field) {
    const auto found = json.find(name);
    if (found == json.end()) {
        return;
    }
    try {
        ReadValue(*found, field);
    } catch (const FieldError& error) {
        throw error.Within(name);
    } catch (const std::exception& error) {
        throw FieldError(std::string(name), error.what());
    }
}

// As ReadOptional, for a member the record cannot do without.
template <typename T>
void ReadRequired(const nlohmann::ordered_json& json, std::string_view name, T& field) {
    if (!json.contains(name)) {
        throw FieldError(std::string(name), "missing");
    }
    ReadOptional(json, name, field);
}

}  // namespace game::json_fields
