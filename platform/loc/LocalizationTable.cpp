/*
 * Reads the localization table from JSON and answers look-ups by term, then by language.
 */
#include "platform/loc/LocalizationTable.h"

#include <algorithm>

namespace engine {

// Consults the "languages" list only; a language listed there may still lack the text of some
// term.
bool LocalizationTable::HasLanguage(std::string_view language) const {
    return std::find(languages.begin(), languages.end(), language) != languages.end();
}

std::optional<std::string_view> LocalizationTable::Find(std::string_view term,
                                                        std::string_view language) const {
    auto texts = terms.find(term);
    if (texts == terms.end()) {
        return std::nullopt;
    }
    auto text = texts->second.find(language);
    if (text == texts->second.end()) {
        return std::nullopt;
    }
    // The view points into the table, so it must not outlive the table or a change to it.
    return text->second;
}

void from_json(const nlohmann::ordered_json& json, LocalizationTable& table) {
    // at() throws when "languages" or "terms" is absent, and get<std::string>() throws for a text
    // that is not a string.
    json.at("languages").get_to(table.languages);
    table.terms.clear();
    for (const auto& [term, texts] : json.at("terms").items()) {
        auto& byLanguage = table.terms[term];
        for (const auto& [language, text] : texts.items()) {
            byLanguage[language] = text.get<std::string>();
        }
    }
}

}  // namespace engine
