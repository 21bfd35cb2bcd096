#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The localization table as stored in the configuration asset "Localization":
//   { "languages": ["Chinese", "English"],
//     "terms": { "idt_SpeedUp": { "Chinese": "加速", "English": "Speed Up" }, ... } }
struct LocalizationTable {
    std::vector<std::string> languages;
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> terms;

    bool HasLanguage(std::string_view language) const;
    // The text of `term` in `language`, or nothing when either is missing.
    std::optional<std::string_view> Find(std::string_view term, std::string_view language) const;
};

void from_json(const nlohmann::ordered_json& json, LocalizationTable& table);

}  // namespace engine
