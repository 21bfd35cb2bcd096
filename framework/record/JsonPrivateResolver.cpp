#include "framework/record/JsonPrivateResolver.h"

#include <fmt/format.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_set>

#include "platform/base/Log.h"
#include "platform/prefs/ShortestFloat.h"

namespace corvane {
namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void WrongType(std::string_view member, std::string_view expected, const Json& json) {
    throw JsonPrivateResolver::ReadError(
        fmt::format("member {} holds {} where {} belongs", member, json.type_name(), expected));
}

template <typename Int>
Int ReadInteger(std::string_view member, const Json& json) {
    constexpr auto lowest = std::numeric_limits<Int>::min();
    constexpr auto highest = std::numeric_limits<Int>::max();
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(highest)) {
            return static_cast<Int>(value);
        }
    } else if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value >= lowest && value <= highest) {
            return static_cast<Int>(value);
        }
    } else if (json.is_number_float()) {
        // An integral float (3.0) is still the number the player had.
        const double value = json.get<double>();
        if (std::trunc(value) == value && value >= static_cast<double>(lowest) &&
            value < -static_cast<double>(lowest)) {
            return static_cast<Int>(value);
        }
    }
    WrongType(member, sizeof(Int) == 8 ? "a 64-bit integer" : "a 32-bit integer", json);
}

double ReadDouble(std::string_view member, const Json& json) {
    if (!json.is_number()) {
        WrongType(member, "a number", json);
    }
    return json.get<double>();
}

float ReadFloat(std::string_view member, const Json& json) {
    const double value = ReadDouble(member, json);
    if (!(std::fabs(value) <= FLT_MAX)) {
        WrongType(member, "a float", json);
    }
    return static_cast<float>(value);
}

bool ReadBool(std::string_view member, const Json& json) {
    if (!json.is_boolean()) {
        WrongType(member, "true or false", json);
    }
    return json.get<bool>();
}

std::optional<std::string> ReadName(std::string_view member, const Json& json) {
    if (json.is_null()) {
        return std::nullopt;
    }
    if (!json.is_string()) {
        WrongType(member, "a text or null", json);
    }
    return json.get<std::string>();
}

// A null list holds nothing; the record treats it as empty.
template <typename Item, typename ReadItem>
std::vector<Item> ReadList(std::string_view member, const Json& json, ReadItem readItem) {
    std::vector<Item> items;
    if (json.is_null()) {
        return items;
    }
    if (!json.is_array()) {
        WrongType(member, "an array", json);
    }
    items.reserve(json.size());
    for (const Json& item : json) {
        items.push_back(readItem(member, item));
    }
    return items;
}

std::string ReadListName(std::string_view member, const Json& json) {
    if (!json.is_string()) {
        WrongType(member, "texts", json);
    }
    return json.get<std::string>();
}

std::vector<std::string> ReadNameList(std::string_view member, const Json& json) {
    auto names = ReadList<std::string>(member, json, ReadListName);
    // Keeps the "each name once" rule even for a hand-edited file; the first occurrence wins.
    std::vector<std::string> unique;
    std::unordered_set<std::string_view> seen;
    for (auto& name : names) {
        if (seen.insert(name).second) {
            unique.push_back(name);
        }
    }
    return unique;
}

Json FloatToJson(std::string_view member, double value) {
    if (std::isfinite(value)) {
        return value;
    }
    // JSON has no NaN or infinity; written as null the whole record would no longer load.
    engine::Log::Warningf("[RecordManager] {} is not a finite number; saved as 0", member);
    return 0.0;
}

}  // namespace

nlohmann::ordered_json JsonPrivateResolver::ToJson(const RecordData& r) {
    auto orNull = [](const std::optional<std::string>& name) { return name ? Json(*name) : Json(nullptr); };
    Json json = Json::object();
    json["totalADNum"] = r.totalADNum;
    json["GetRMB"] = Json(r.GetRMB);
    json["bottleFull"] = r.bottleFull;
    json["colorWrong"] = r.colorWrong;
    json["year"] = r.year;
    json["month"] = r.month;
    json["day"] = r.day;
    json["hour"] = r.hour;
    json["RedEnvelopeInterval"] = r.RedEnvelopeInterval;
    json["LeftTime"] = FloatToJson("LeftTime", engine::ShortestFloatAsDouble(r.LeftTime));
    json["SpeedUpScale"] = r.SpeedUpScale;
    json["loginDayNum"] = r.loginDayNum;
    json["GETRewardTimes"] = r.GETRewardTimes;
    json["NormalChallengeIndex"] = r.NormalChallengeIndex;
    json["offLineTime"] = r.offLineTime;
    json["RestBtnClicked"] = r.RestBtnClicked;
    json["CoinUnlockItemsGetNums"] = r.CoinUnlockItemsGetNums;
    json["CurLevelIndex"] = r.curLevelIndex;
    json["CoinCount"] = r.coinCount;
    json["UndoTimes"] = r.undoTimes;
    json["BottleAmount"] = r.bottleAmount;
    json["SelectedBottleName"] = orNull(r.selectedBottleName);
    json["UnlockedBottleNames"] = r.unlockedBottleNames;
    json["SelectedBgName"] = orNull(r.selectedBgName);
    json["UnlockBgNames"] = r.unlockBgNames;
    json["SelectCapName"] = orNull(r.selectCapName);
    json["UnlockedCapNames"] = r.unlockedCapNames;
    json["CashPool"] = FloatToJson("CashPool", r.cashPool);
    json["NormalChallengeRewardGet"] = Json(r.normalChallengeRewardGet);
    return json;
}

RecordData JsonPrivateResolver::FromJson(const nlohmann::ordered_json& json) {
    if (!json.is_object()) {
        throw ReadError(fmt::format("the record is {} instead of an object", json.type_name()));
    }
    using Reader = void (*)(std::string_view, const Json&, RecordData&);
    struct Rule {
        std::string_view name;
        Reader read;
    };
    static const Rule rules[] = {
        {"totalADNum", [](auto m, auto& j, auto& r) { r.totalADNum = ReadInteger<std::int32_t>(m, j); }},
        {"GetRMB", [](auto m, auto& j, auto& r) { r.GetRMB = ReadList<bool>(m, j, ReadBool); }},
        {"bottleFull", [](auto m, auto& j, auto& r) { r.bottleFull = ReadInteger<std::int32_t>(m, j); }},
        {"colorWrong", [](auto m, auto& j, auto& r) { r.colorWrong = ReadInteger<std::int32_t>(m, j); }},
        {"year", [](auto m, auto& j, auto& r) { r.year = ReadInteger<std::int32_t>(m, j); }},
        {"month", [](auto m, auto& j, auto& r) { r.month = ReadInteger<std::int32_t>(m, j); }},
        {"day", [](auto m, auto& j, auto& r) { r.day = ReadInteger<std::int32_t>(m, j); }},
        {"hour", [](auto m, auto& j, auto& r) { r.hour = ReadInteger<std::int32_t>(m, j); }},
        {"RedEnvelopeInterval",
         [](auto m, auto& j, auto& r) { r.RedEnvelopeInterval = ReadInteger<std::int32_t>(m, j); }},
        {"LeftTime", [](auto m, auto& j, auto& r) { r.LeftTime = ReadFloat(m, j); }},
        {"SpeedUpScale", [](auto m, auto& j, auto& r) { r.SpeedUpScale = ReadInteger<std::int32_t>(m, j); }},
        {"loginDayNum", [](auto m, auto& j, auto& r) { r.loginDayNum = ReadInteger<std::int32_t>(m, j); }},
        {"GETRewardTimes", [](auto m, auto& j, auto& r) { r.GETRewardTimes = ReadInteger<std::int32_t>(m, j); }},
        {"NormalChallengeIndex",
         [](auto m, auto& j, auto& r) { r.NormalChallengeIndex = ReadInteger<std::int32_t>(m, j); }},
        {"offLineTime", [](auto m, auto& j, auto& r) { r.offLineTime = ReadInteger<std::int64_t>(m, j); }},
        {"RestBtnClicked", [](auto m, auto& j, auto& r) { r.RestBtnClicked = ReadBool(m, j); }},
        {"CoinUnlockItemsGetNums",
         [](auto m, auto& j, auto& r) { r.CoinUnlockItemsGetNums = ReadInteger<std::int32_t>(m, j); }},
        {"CurLevelIndex", [](auto m, auto& j, auto& r) { r.curLevelIndex = ReadInteger<std::int32_t>(m, j); }},
        {"CoinCount", [](auto m, auto& j, auto& r) { r.coinCount = ReadInteger<std::int32_t>(m, j); }},
        {"UndoTimes", [](auto m, auto& j, auto& r) { r.undoTimes = ReadInteger<std::int32_t>(m, j); }},
        {"BottleAmount", [](auto m, auto& j, auto& r) { r.bottleAmount = ReadInteger<std::int32_t>(m, j); }},
        {"SelectedBottleName", [](auto m, auto& j, auto& r) { r.selectedBottleName = ReadName(m, j); }},
        {"UnlockedBottleNames", [](auto m, auto& j, auto& r) { r.unlockedBottleNames = ReadNameList(m, j); }},
        {"SelectedBgName", [](auto m, auto& j, auto& r) { r.selectedBgName = ReadName(m, j); }},
        {"UnlockBgNames", [](auto m, auto& j, auto& r) { r.unlockBgNames = ReadNameList(m, j); }},
        {"SelectCapName", [](auto m, auto& j, auto& r) { r.selectCapName = ReadName(m, j); }},
        {"UnlockedCapNames", [](auto m, auto& j, auto& r) { r.unlockedCapNames = ReadNameList(m, j); }},
        {"CashPool", [](auto m, auto& j, auto& r) { r.cashPool = ReadDouble(m, j); }},
        {"NormalChallengeRewardGet",
         [](auto m, auto& j, auto& r) {
             // Older or edited files may hold another length: pad with false, or cut to 15.
             const auto flags = ReadList<bool>(m, j, ReadBool);
             r.normalChallengeRewardGet.fill(false);
             std::copy_n(flags.begin(), std::min(flags.size(), r.normalChallengeRewardGet.size()),
                         r.normalChallengeRewardGet.begin());
         }},
    };

    RecordData record;
    enum class Announce { Level, Coins };
    std::vector<Announce> announcements;
    for (const auto& [key, value] : json.items()) {
        for (const Rule& rule : rules) {
            if (rule.name == key) {
                rule.read(rule.name, value, record);
                if (rule.name == "CurLevelIndex") {
                    announcements.push_back(Announce::Level);
                } else if (rule.name == "CoinCount") {
                    announcements.push_back(Announce::Coins);
                }
                break;
            }
        }
    }
    // Only a record that was read completely announces itself, in the order of the file.
    for (Announce announce : announcements) {
        if (announce == Announce::Level) {
            record.SetCurLevelIndex(record.curLevelIndex);
        } else {
            record.SetCoinCount(record.coinCount);
        }
    }
    return record;
}

void to_json(nlohmann::ordered_json& json, const RecordData& record) {
    json = JsonPrivateResolver::ToJson(record);
}

void from_json(const nlohmann::ordered_json& json, RecordData& record) {
    record = JsonPrivateResolver::FromJson(json);
}

}  // namespace corvane
