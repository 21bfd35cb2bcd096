/*
 * Loads and saves the puzzle database as JSON, leaving the mapping of fields to the conversions of
 * PuzzleDatabase. The writer lays out the top level by hand and lets the library print each value
 * compactly.
 */
#include "tools/levelgen/DatabaseFile.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace levelgen {

game::PuzzleDatabase ReadDatabase(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + file.string());
    }
    std::stringstream text;
    text << in.rdbuf();
    // Syntax errors and fields of the wrong type both end up here and gain the file name.
    try {
        return nlohmann::ordered_json::parse(text.str()).get<game::PuzzleDatabase>();
    } catch (const std::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

void WriteDatabase(const game::PuzzleDatabase& database, const std::filesystem::path& file) {
    const nlohmann::ordered_json json = database;
    // The text is finished before the file is opened, so a conversion that throws leaves an
    // existing file untouched.
    std::ostringstream out;
    out << "{\n";
    std::size_t member = 0;
    for (const auto& [name, value] : json.items()) {
        out << "  " << nlohmann::ordered_json(name).dump() << ": ";
        // Only the first element decides the layout; lists of plain numbers or strings, and empty
        // lists, stay on one line.
        const bool listOfRecords = value.is_array() && !value.empty() && value.front().is_object();
        if (listOfRecords) {
            out << "[\n";
            for (std::size_t i = 0; i < value.size(); ++i) {
                out << "    " << value[i].dump() << (i + 1 < value.size() ? ",\n" : "\n");
            }
            out << "  ]";
        } else {
            out << value.dump();
        }
        out << (++member < json.size() ? ",\n" : "\n");
    }
    out << "}\n";
    // A bare file name has no parent folder to create.
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << out.str();
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace levelgen
