#pragma once

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/JsonValue.h"

namespace engine {

// A record's JSON members, declared once: each field's member name, where it lives and, when
// it needs one, the conversion it goes through. The same list writes the record (members in the
// listed order, for files whose order matters) and reads it back, so a field cannot be written
// under one name and read under another.
//
//   constexpr engine::JsonFieldList kGameConfigFields{
//       engine::JsonField{"normalCoinGain", &GameConfig::normalCoinGain},
//       engine::JsonField{"watchCoinGain", &GameConfig::watchCoinGain}};
//   void from_json(const nlohmann::ordered_json& json, GameConfig& config) {
//       kGameConfigFields.Read(json, config);
//   }
//
// Values are checked as JsonValue reads them unless a field names another conversion:
//   engine::JsonField{"Pour", &AudioConfig::Pour, ClipsByPath{}}
// A list declared inside the record's class (or a friend) may name private members.
template <typename Record, typename T, typename Conversion = JsonValue>
struct JsonField {
    using RecordType = Record;
    using ValueType = T;
    using ConversionType = Conversion;

    std::string_view name;
    T Record::*member;
    Conversion conversion{};
};

// Spelled out: not every compiler we build with deduces an aggregate's arguments by itself.
template <typename Record, typename T>
JsonField(std::string_view, T Record::*) -> JsonField<Record, T>;
template <typename Record, typename T, typename Conversion>
JsonField(std::string_view, T Record::*, Conversion) -> JsonField<Record, T, Conversion>;

// What reading does with a member the JSON lacks.
enum class MissingMember {
    KeepDefault,  // the field keeps what the record had (files written before the field existed)
    Fail,         // the read throws a JsonFieldError "<member>: missing"
};

// Reads the member `name` of a JSON object into value when it is there (true) and leaves value
// as it is otherwise (false). A member that is there but does not fit throws a JsonFieldError
// naming it: a value that is there but unreadable is never silently replaced. So does a json
// that is not an object at all.
template <typename Json, typename T, typename Conversion = JsonValue>
bool ReadJsonMember(const Json& json, std::string_view name, T& value, const Conversion& conversion = {}) {
    if (!json.is_object()) {
        throw JsonFieldError({}, fmt::format("{} where an object belongs", json.type_name()));
    }
    const auto found = json.find(name);
    if (found == json.end()) {
        return false;
    }
    ReadJsonAt(name, *found, value, conversion);
    return true;
}

template <typename... Fields>
class JsonFieldList {
public:
    using Record = typename std::tuple_element_t<0, std::tuple<Fields...>>::RecordType;
    static_assert((std::is_same_v<typename Fields::RecordType, Record> && ...),
                  "every field of a list belongs to the same record");

    constexpr explicit JsonFieldList(Fields... fields) : fields_(fields...) {}

    // Makes json an object (unless it is one already) and sets the listed members in order.
    template <typename Json>
    void Write(Json& json, const Record& record) const {
        if (!json.is_object()) {
            json = Json::object();
        }
        std::apply(
            [&](const auto&... field) {
                (field.conversion.Write(json[std::string(field.name)], record.*field.member, field.name),
                 ...);
            },
            fields_);
    }

    // Reads the listed members of a JSON object; members it does not list are ignored. Anything
    // but an object, and a member that does not fit, throws a JsonFieldError naming where.
    template <typename Json>
    void Read(const Json& json, Record& record, MissingMember missing = MissingMember::KeepDefault) const {
        std::apply([&](const auto&... field) { (ReadOne(json, record, field, missing), ...); }, fields_);
    }

    // Reads the record from JSON text as Read reads the parsed document, except that each item of
    // a list member of the top-level object is converted as soon as the parser has it and then
    // dropped, so the whole document is never held at once (a parsed document takes several
    // times the memory of the record read from it). Text that is not JSON throws nlohmann's
    // parse_error; anything else throws what Read would.
    template <typename Json>
    void ReadText(std::string_view text, Record& record,
                  MissingMember missing = MissingMember::KeepDefault) const {
        using Event = typename Json::parse_event_t;
        Lists lists;
        std::optional<std::size_t> openList;  // the field whose list the parser is inside
        std::string key;
        const auto stream = [&](int depth, Event event, Json& parsed) {
            if (depth == 1) {
                if (event == Event::key) {
                    key = parsed.template get<std::string>();
                } else if (event == Event::array_start) {
                    openList = StartList(key, lists);  // a repeated member: the last one counts
                } else if (event == Event::array_end) {
                    openList.reset();
                }
                return true;
            }
            const bool itemDone =
                event == Event::value || event == Event::object_end || event == Event::array_end;
            if (depth == 2 && openList && itemDone) {
                AddItem(*openList, parsed, lists);
                return false;
            }
            return true;
        };
        const Json rest = Json::parse(text.begin(), text.end(), stream);
        // Field by field in the listed order, so that the first field that fails is the one Read
        // would name.
        ForEachField([&]<std::size_t I>(const auto& field) {
            if constexpr (kStreamsItems<std::remove_cvref_t<decltype(field)>>) {
                auto& list = std::get<I>(lists.items);
                if (list) {
                    if (lists.failures[I]) {
                        std::rethrow_exception(lists.failures[I]);
                    }
                    list->shrink_to_fit();
                    record.*field.member = std::move(*list);
                    return;
                }
            }
            ReadOne(rest, record, field, missing);
        });
    }

    static constexpr std::size_t Count() { return sizeof...(Fields); }

private:
    template <typename T>
    struct IsVector : std::false_type {};
    template <typename T, typename Allocator>
    struct IsVector<std::vector<T, Allocator>> : std::true_type {};

    // Lists read the default way have items that convert one by one.
    template <typename Field>
    static constexpr bool kStreamsItems = std::is_same_v<typename Field::ConversionType, JsonValue>&&
        IsVector<typename Field::ValueType>::value;

    template <typename Visit>
    void ForEachField(Visit&& visit) const {
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (visit.template operator()<I>(std::get<I>(fields_)), ...);
        }
        (std::index_sequence_for<Fields...>{});
    }

    // The items of the list members read so far, and the first failure of each: an item that
    // does not fit is only reported if no later member of the same name replaces its list.
    struct Lists {
        std::tuple<std::optional<typename Fields::ValueType>...> items;
        std::array<std::exception_ptr, sizeof...(Fields)> failures{};
    };

    std::optional<std::size_t> StartList(std::string_view key, Lists& lists) const {
        std::optional<std::size_t> started;
        ForEachField([&]<std::size_t I>(const auto& field) {
            if constexpr (kStreamsItems<std::remove_cvref_t<decltype(field)>>) {
                if (field.name == key) {
                    std::get<I>(lists.items).emplace();
                    lists.failures[I] = nullptr;
                    started = I;
                }
            }
        });
        return started;
    }

    template <typename Json>
    void AddItem(std::size_t listIndex, const Json& item, Lists& lists) const {
        ForEachField([&]<std::size_t I>(const auto& field) {
            if constexpr (kStreamsItems<std::remove_cvref_t<decltype(field)>>) {
                if (I != listIndex || lists.failures[I]) {
                    return;
                }
                auto& list = *std::get<I>(lists.items);
                typename std::remove_cvref_t<decltype(list)>::value_type value{};
                try {
                    ReadJsonAt(fmt::format("{}[{}]", field.name, list.size()), item, value, field.conversion);
                } catch (...) {
                    lists.failures[I] = std::current_exception();
                    return;
                }
                list.push_back(std::move(value));
            }
        });
    }

    template <typename Json, typename Field>
    static void ReadOne(const Json& json, Record& record, const Field& field, MissingMember missing) {
        if (!ReadJsonMember(json, field.name, record.*field.member, field.conversion) &&
            missing == MissingMember::Fail) {
            throw JsonFieldError(std::string(field.name), "missing");
        }
    }

    std::tuple<Fields...> fields_;
};

}  // namespace engine
