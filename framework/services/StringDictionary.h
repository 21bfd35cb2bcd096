#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace corvane {

// Text keys to text values, enumerated in insertion order (custom analytics parameters).
using StringDictionary = nlohmann::ordered_map<std::string, std::string>;

}  // namespace corvane
