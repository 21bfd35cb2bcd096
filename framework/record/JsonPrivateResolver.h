#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <stdexcept>
#include <string_view>

#include "framework/record/RecordData.h"

namespace corvane {

// The rule that lets the record's file form reach the members behind its read-only properties.
// Writing: one JSON object, members in the order of MemberNames; floats in their shortest
// round-trip form, integral values with ".0"; missing names as null.
// Reading: starts from a new record; known members replace values, unknown ones are ignored,
// missing ones keep their defaults. CurLevelIndex and CoinCount go through their setters (so
// they announce themselves and the coin cap applies) once the whole object has been read.
class JsonPrivateResolver {
public:
    // Thrown for anything but an object, and for a member of the wrong type (named in the text).
    class ReadError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr std::array<std::string_view, 29> MemberNames = {"totalADNum",
                                                                     "GetRMB",
                                                                     "bottleFull",
                                                                     "colorWrong",
                                                                     "year",
                                                                     "month",
                                                                     "day",
                                                                     "hour",
                                                                     "RedEnvelopeInterval",
                                                                     "LeftTime",
                                                                     "SpeedUpScale",
                                                                     "loginDayNum",
                                                                     "GETRewardTimes",
                                                                     "NormalChallengeIndex",
                                                                     "offLineTime",
                                                                     "RestBtnClicked",
                                                                     "CoinUnlockItemsGetNums",
                                                                     "CurLevelIndex",
                                                                     "CoinCount",
                                                                     "UndoTimes",
                                                                     "BottleAmount",
                                                                     "SelectedBottleName",
                                                                     "UnlockedBottleNames",
                                                                     "SelectedBgName",
                                                                     "UnlockBgNames",
                                                                     "SelectCapName",
                                                                     "UnlockedCapNames",
                                                                     "CashPool",
                                                                     "NormalChallengeRewardGet"};

    static nlohmann::ordered_json ToJson(const RecordData& record);
    static RecordData FromJson(const nlohmann::ordered_json& json);
};

}  // namespace corvane
