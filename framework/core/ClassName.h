#pragma once

#include <concepts>
#include <string_view>

namespace corvane {

// Classes that the framework looks up by name (singletons, configuration assets) carry their
// name as `static constexpr std::string_view kTypeName`; object names and resource paths are
// made from it, so it must stay stable across compilers, unlike typeid names.
template <typename T>
concept NamedClass = requires {
    { T::kTypeName } -> std::convertible_to<std::string_view>;
};

template <NamedClass T>
constexpr std::string_view ClassName() {
    return T::kTypeName;
}

}  // namespace corvane
