#pragma once

#include <nlohmann/json.hpp>

#include <string_view>
#include <tuple>

namespace engine {

// A record's JSON members, declared once: each field's member name and where it lives. The same
// list writes the record (members in the listed order, for files whose order matters) and reads
// it back, so a field cannot be written under one name and read under another.
//
//   inline constexpr engine::JsonFieldList kGameConfigFields{
//       engine::JsonField{"normalCoinGain", &GameConfig::normalCoinGain},
//       engine::JsonField{"watchCoinGain", &GameConfig::watchCoinGain}};
//   void from_json(const nlohmann::ordered_json& json, GameConfig& config) {
//       kGameConfigFields.Read(json, config);
//   }
//
// A list declared inside the record's class (or a friend) may name private members. Values go
// through nlohmann's own conversions, so a field of a record type uses that type's list in turn.
template <typename Record, typename T>
struct JsonField {
    std::string_view name;
    T Record::*member;
};

// Spelled out: not every compiler we build with deduces an aggregate's arguments by itself.
template <typename Record, typename T>
JsonField(std::string_view, T Record::*) -> JsonField<Record, T>;

// What reading does with a member the JSON lacks.
enum class MissingMember {
    KeepDefault,  // the field keeps what the record had (assets written before the field existed)
    Fail,         // the read throws nlohmann's out_of_range error, naming the member
};

template <typename Record, typename... T>
class JsonFieldList {
public:
    constexpr explicit JsonFieldList(JsonField<Record, T>... fields) : fields_(fields...) {}

    template <typename Json>
    void Write(Json& json, const Record& record) const {
        std::apply(
            [&](const auto&... field) { ((json[std::string(field.name)] = record.*field.member), ...); },
            fields_);
    }

    // A member of the wrong type throws nlohmann's type_error, whatever `missing` says: a value
    // that is there but unreadable is never silently replaced.
    template <typename Json>
    void Read(const Json& json, Record& record, MissingMember missing = MissingMember::KeepDefault) const {
        std::apply([&](const auto&... field) { (ReadOne(json, record, field, missing), ...); }, fields_);
    }

    static constexpr std::size_t Count() { return sizeof...(T); }

private:
    template <typename Json, typename Field>
    static void ReadOne(const Json& json, Record& record, const Field& field, MissingMember missing) {
        const auto found = json.find(field.name);
        if (found != json.end()) {
            found->get_to(record.*field.member);
        } else if (missing == MissingMember::Fail) {
            json.at(std::string(field.name));  // throws, naming the member
        }
    }

    std::tuple<JsonField<Record, T>...> fields_;
};

}  // namespace engine
