#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace game::json_fields {

// Reads a member when the asset has it and keeps the field's default otherwise, as a newly created
// asset would. A member of the wrong type still fails the load.
template <typename T>
void ReadOptional(const nlohmann::ordered_json& json, std::string_view name, T& field) {
    if (auto found = json.find(name); found != json.end()) {
        found->get_to(field);
    }
}

}  // namespace game::json_fields
