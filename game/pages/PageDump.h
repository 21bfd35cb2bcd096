#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace game {

// The state dump's part of the page of that name: its fields as it declares them, or null
// before it was first opened.
nlohmann::ordered_json PageDump(std::string_view pageName);

}  // namespace game
