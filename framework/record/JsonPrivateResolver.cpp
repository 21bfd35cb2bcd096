/*
 * Converts a RecordData to and from JSON by walking one table, FileForm::kFields, which pairs each
 * file key with a member and, where the plain conversion is not enough, with one of the rule
 * structs defined first. ToJson just walks the table. FromJson fills a fresh record and runs the
 * two broadcasting setters after the walk has succeeded. The to_json and from_json functions at
 * the end are what nlohmann::json calls, so the IOUtils templates arrive here when they handle a
 * record.
 */
#include "framework/record/JsonPrivateResolver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "platform/base/JsonFields.h"
#include "platform/base/Log.h"
#include "platform/prefs/ShortestFloat.h"

namespace corvane {
namespace {

using Json = nlohmann::ordered_json;

// Floats in their shortest round-trip text (0.1, not 0.10000000149011612). JSON has no NaN or
// infinity: written as null the whole record would no longer load, so such a value is saved as 0.
struct SavedNumber : engine::JsonValue {
    // Used for LeftTime, a float, and cashPool, a double. Just the float needs the shortest-text
    // step, since widening it would expose extra digits. Reading is inherited unchanged.
    template <typename Number>
    void Write(Json& json, Number value, std::string_view name) const {
        double saved = value;
        if constexpr (std::is_same_v<Number, float>) {
            saved = engine::ShortestFloatAsDouble(value);
        }
        // Checked after the conversion, so one test covers both number types.
        if (!std::isfinite(saved)) {
            engine::Log::Warningf("[RecordManager] {} is not a finite number; saved as 0", name);
            saved = 0.0;
        }
        json = saved;
    }
};

// A null list holds nothing; the record treats it as empty.
struct ListOrNull : engine::JsonValue {
    template <typename Item>
    void Read(const Json& json, std::vector<Item>& items) const {
        if (json.is_null()) {
            items.clear();
        } else {
            // The qualified name is needed: a plain Read would call this same function again
            // without end.
            engine::JsonValue::Read(json, items);
        }
    }
};

// Keeps the "each name once" rule even for a hand-edited file; the first occurrence wins.
struct NameSet : engine::JsonValue {
    // As an example, ["a", "b", "a"] is read as ["a", "b"], with the order of first appearance
    // kept. A null list gives an empty one.
    void Read(const Json& json, std::vector<std::string>& names) const {
        std::vector<std::string> listed;
        ListOrNull{}.Read(json, listed);
        names.clear();
        // The views point into listed, which does not change during the loop. Views into names
        // could dangle when that vector grows.
        std::unordered_set<std::string_view> seen;
        for (const auto& name : listed) {
            if (seen.insert(name).second) {
                names.push_back(name);
            }
        }
    }
};

// Older or edited files may hold another length: padded with false, or cut to 15.
struct RewardFlagList : engine::JsonValue {
    void Read(const Json& json, RecordData::RewardFlags& flags) const {
        std::vector<bool> listed;
        ListOrNull{}.Read(json, listed);
        // Clearing first makes the result independent of what the array held before. A list of 3
        // sets entries 0 to 2 and leaves 3 to 14 false; a list of 20 gives its first 15; null
        // gives all false.
        flags.fill(false);
        std::copy_n(listed.begin(), std::min(listed.size(), flags.size()), flags.begin());
    }
};

}  // namespace

// Being nested in the class that RecordData befriends is what lets this table take pointers to
// private members. The keys are the file format: after renaming one, the value in an existing file
// would be ignored as unknown and the member would keep its default. A new saved member needs an
// entry here and one in RecordData's operator==.
struct JsonPrivateResolver::FileForm {
    static constexpr engine::JsonFieldList kFields{
        engine::JsonField{"totalADNum", &RecordData::totalADNum},
        engine::JsonField{"GetRMB", &RecordData::GetRMB, ListOrNull{}},
        engine::JsonField{"bottleFull", &RecordData::bottleFull},
        engine::JsonField{"colorWrong", &RecordData::colorWrong},
        engine::JsonField{"year", &RecordData::year},
        engine::JsonField{"month", &RecordData::month},
        engine::JsonField{"day", &RecordData::day},
        engine::JsonField{"hour", &RecordData::hour},
        engine::JsonField{"RedEnvelopeInterval", &RecordData::RedEnvelopeInterval},
        engine::JsonField{"LeftTime", &RecordData::LeftTime, SavedNumber{}},
        engine::JsonField{"SpeedUpScale", &RecordData::SpeedUpScale},
        engine::JsonField{"loginDayNum", &RecordData::loginDayNum},
        engine::JsonField{"GETRewardTimes", &RecordData::GETRewardTimes},
        engine::JsonField{"NormalChallengeIndex", &RecordData::NormalChallengeIndex},
        engine::JsonField{"offLineTime", &RecordData::offLineTime},
        engine::JsonField{"RestBtnClicked", &RecordData::RestBtnClicked},
        engine::JsonField{"CoinUnlockItemsGetNums", &RecordData::CoinUnlockItemsGetNums},
        engine::JsonField{"CurLevelIndex", &RecordData::curLevelIndex},
        engine::JsonField{"CoinCount", &RecordData::coinCount},
        engine::JsonField{"UndoTimes", &RecordData::undoTimes},
        engine::JsonField{"BottleAmount", &RecordData::bottleAmount},
        engine::JsonField{"SelectedBottleName", &RecordData::selectedBottleName},
        engine::JsonField{"UnlockedBottleNames", &RecordData::unlockedBottleNames, NameSet{}},
        engine::JsonField{"SelectedBgName", &RecordData::selectedBgName},
        engine::JsonField{"UnlockBgNames", &RecordData::unlockBgNames, NameSet{}},
        engine::JsonField{"SelectCapName", &RecordData::selectCapName},
        engine::JsonField{"UnlockedCapNames", &RecordData::unlockedCapNames, NameSet{}},
        engine::JsonField{"CashPool", &RecordData::cashPool, SavedNumber{}},
        engine::JsonField{"NormalChallengeRewardGet", &RecordData::normalChallengeRewardGet,
                          RewardFlagList{}}};
};

nlohmann::ordered_json JsonPrivateResolver::ToJson(const RecordData& record) {
    Json json = Json::object();
    FileForm::kFields.Write(json, record);
    return json;
}

RecordData JsonPrivateResolver::FromJson(const nlohmann::ordered_json& json) {
    // File text that is just null parses as valid JSON and ends here, with "the record is null
    // instead of an object".
    if (!json.is_object()) {
        throw ReadError(fmt::format("the record is {} instead of an object", json.type_name()));
    }
    RecordData record;
    try {
        FileForm::kFields.Read(json, record);
    } catch (const engine::JsonFieldError& error) {
        // Turned into the resolver's own type so that callers need not know the field library's
        // error; the text is kept.
        throw ReadError(error.what());
    }
    // Only a record that was read completely announces itself, in the order of the file.
    for (const auto& [key, value] : json.items()) {
        // The value is already in the record; passing it through the setter adds the broadcast. A
        // key absent from the file announces nothing. The record is still a local here, so a
        // listener should use the number it is handed, not expect the caller to hold the new
        // record yet.
        if (key == "CurLevelIndex") {
            record.SetCurLevelIndex(record.curLevelIndex);
        } else if (key == "CoinCount") {
            // The cap applies here as well: 120000 in the file becomes 99999, both stored and
            // announced.
            record.SetCoinCount(record.coinCount);
        }
    }
    return record;
}

void to_json(nlohmann::ordered_json& json, const RecordData& record) {
    json = JsonPrivateResolver::ToJson(record);
}

// The assignment happens after FromJson has returned, so when it throws the target keeps its old
// content.
void from_json(const nlohmann::ordered_json& json, RecordData& record) {
    record = JsonPrivateResolver::FromJson(json);
}

}  // namespace corvane
