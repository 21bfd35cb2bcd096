#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "framework/record/RecordData.h"

namespace corvane {

// The rule that lets the record's file form reach the members behind its read-only properties.
// Writing: one JSON object, the members in RecordData's declaration order (fields first, then
// properties) under their own names; floats in their shortest round-trip form, integral values
// with ".0", a value JSON cannot hold (NaN) as 0; names not chosen as null.
// Reading: starts from a new record; known members replace values, unknown ones are ignored,
// missing ones keep their defaults. CurLevelIndex and CoinCount go through their setters (so
// they announce themselves and the coin cap applies) once the whole object has been read.
class JsonPrivateResolver {
public:
    // Thrown for anything but an object, and for a member that does not fit its field (named in
    // the text): the whole file is then unreadable, never read in part.
    class ReadError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static nlohmann::ordered_json ToJson(const RecordData& record);
    static RecordData FromJson(const nlohmann::ordered_json& json);

private:
    // The members of the file, declared once for writing and reading (JsonPrivateResolver.cpp).
    struct FileForm;
};

}  // namespace corvane
