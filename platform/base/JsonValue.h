#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Reading one JSON value into a typed field, checked. Our JSON comes from outside the program
// (a save file on the device, assets a designer or a tool wrote), and converting 1e308 into an
// int or 1e40 into a float is undefined behaviour, never a value to play with.
namespace engine {

// A value that does not fit the field it is read into. The text leads with where it sits
// ("LevelData[3].steps: 1e+308 is not a whole number from ...").
class JsonFieldError : public std::invalid_argument {
public:
    JsonFieldError(std::string path, std::string reason)
        : std::invalid_argument(path.empty() ? reason : path + ": " + reason),
          path_(std::move(path)),
          reason_(std::move(reason)) {}

    // The same error one level further out: a member name, or an "[index]" of a list.
    JsonFieldError Within(std::string_view parent) const {
        std::string path(parent);
        if (!path_.empty() && path_.front() != '[') {
            path += '.';
        }
        return JsonFieldError(path + path_, reason_);
    }

    const std::string& Path() const { return path_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

// Whole-number fields take integers within their range, or an integral float (3.0) within it;
// floating-point fields take any number within their range.
template <typename Number, typename Json>
Number ReadJsonNumber(const Json& json) {
    static_assert(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>);
    if constexpr (std::is_integral_v<Number>) {
        static_assert(std::is_signed_v<Number>, "our files hold signed whole numbers only");
        constexpr Number lowest = std::numeric_limits<Number>::min();
        constexpr Number highest = std::numeric_limits<Number>::max();
        if (json.is_number_unsigned()) {
            const auto value = json.template get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(highest)) {
                return static_cast<Number>(value);
            }
        } else if (json.is_number_integer()) {
            const auto value = json.template get<std::int64_t>();
            if (value >= lowest && value <= highest) {
                return static_cast<Number>(value);
            }
        } else if (json.is_number_float()) {
            // -lowest is a power of two, exact as a double, unlike highest for 64-bit fields.
            const double value = json.template get<double>();
            if (std::trunc(value) == value && value >= static_cast<double>(lowest) &&
                value < -static_cast<double>(lowest)) {
                return static_cast<Number>(value);
            }
        }
        throw JsonFieldError(
            {}, fmt::format("{} is not a whole number from {} to {}", json.dump(), lowest, highest));
    } else {
        if (json.is_number()) {
            const double value = json.template get<double>();
            if (std::fabs(value) <= static_cast<double>(std::numeric_limits<Number>::max())) {
                return static_cast<Number>(value);
            }
        }
        throw JsonFieldError({}, fmt::format("{} is not a number within the range of a {}", json.dump(),
                                             std::is_same_v<Number, float> ? "float" : "double"));
    }
}

// Reads json into value through conversion.Read; whatever fails is thrown as a JsonFieldError
// one level inside `where`.
template <typename Json, typename T, typename Conversion>
void ReadJsonAt(std::string_view where, const Json& json, T& value, const Conversion& conversion) {
    try {
        conversion.Read(json, value);
    } catch (const JsonFieldError& error) {
        throw error.Within(where);
    } catch (const std::exception& error) {
        throw JsonFieldError(std::string(where), error.what());
    }
}

// How a field goes to and from JSON unless its declaration names another conversion:
//   numbers checked as ReadJsonNumber says;
//   lists item by item, naming the index that failed;
//   std::optional as null when it holds nothing;
//   anything else through nlohmann's own conversions, so a record type uses its from_json and
//   to_json (and in turn its own field list).
// A conversion of our own has the same two members; Write is needed only for types we write.
// Write's `name` is the member's name, for a conversion that reports what it could not keep.
struct JsonValue {
    template <typename Json, typename T>
    void Read(const Json& json, T& value) const {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            value = ReadJsonNumber<T>(json);
        } else if constexpr (IsList<T>::value) {
            if (!json.is_array()) {
                throw JsonFieldError({}, fmt::format("{} where a list belongs", json.type_name()));
            }
            T items;
            items.reserve(json.size());
            for (std::size_t i = 0; i < json.size(); ++i) {
                typename T::value_type item{};
                ReadJsonAt(fmt::format("[{}]", i), json[i], item, *this);
                items.push_back(std::move(item));
            }
            value = std::move(items);
        } else if constexpr (IsOptional<T>::value) {
            if (json.is_null()) {
                value.reset();
            } else {
                typename T::value_type held{};
                Read(json, held);
                value = std::move(held);
            }
        } else {
            json.get_to(value);
        }
    }

    template <typename Json, typename T>
    void Write(Json& json, const T& value, std::string_view /*name*/) const {
        if constexpr (IsOptional<T>::value) {
            json = value ? Json(*value) : Json(nullptr);
        } else {
            json = value;
        }
    }

private:
    template <typename T>
    struct IsList : std::false_type {};
    template <typename T, typename Allocator>
    struct IsList<std::vector<T, Allocator>> : std::true_type {};
    template <typename T>
    struct IsOptional : std::false_type {};
    template <typename T>
    struct IsOptional<std::optional<T>> : std::true_type {};
};

}  // namespace engine
