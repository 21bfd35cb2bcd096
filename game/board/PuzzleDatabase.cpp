/*
 * Loads the puzzle database, validates it, and answers lookups in it by index, name or random
 * choice. Load hands the database out only when Validate finds no problem. The lookups return
 * pointers into the database's own lists, valid only while the database lives and those lists are
 * unchanged; a miss is nullptr, or -1 for a random choice. The JSON functions at the end read and
 * write the whole record member by member.
 */
#include "game/board/PuzzleDatabase.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "game/board/JsonFields.h"
#include "game/board/PuzzleDatabaseRules.h"
#include "platform/base/ConfigAssets.h"
#include "platform/base/Log.h"

namespace game {
namespace {

// The negative test comes before the cast to size_t, which would turn -1 into a huge index.
template <typename T>
const T* At(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(index)];
}

// Exact, case-sensitive match. Of several entries with the same name only the first can be found.
template <typename T>
const T* FindByName(const std::vector<T>& list, std::string_view name) {
    auto found = std::find_if(list.begin(), list.end(), [&](const T& entry) { return entry.Name == name; });
    return found == list.end() ? nullptr : &*found;
}

// Returns a position in the full list, not among the locked entries. With A, B, C, D and B
// unlocked, the locked positions are 0, 2, 3, and a pick of 1 returns 2. Unlocked names that the
// list lacks have no effect.
template <typename T>
int RandomLockedIndex(const std::vector<T>& list, const std::vector<std::string>& unlockedNames,
                      const PuzzleDatabase::PickIndex& pickIndex) {
    std::vector<int> locked;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (std::find(unlockedNames.begin(), unlockedNames.end(), list[i].Name) == unlockedNames.end()) {
            locked.push_back(static_cast<int>(i));
        }
    }
    // Leaving here also keeps the clamp below valid: with no entries its upper bound would be -1,
    // below its lower bound of 0.
    if (locked.empty()) {
        return -1;
    }
    // pickIndex is given the number of choices and should return 0 up to that number less one.
    // Other results are pulled to the nearest end, so 3 out of three choices becomes 2.
    const int pick =
        std::clamp(pickIndex(static_cast<int>(locked.size())), 0, static_cast<int>(locked.size()) - 1);
    return locked[static_cast<std::size_t>(pick)];
}

}  // namespace

// Returns a validated database, never null. A runtime_error from the loading and a failed
// validation both reach the caller as InvalidPuzzleDatabase.
std::shared_ptr<const PuzzleDatabase> PuzzleDatabase::Load(std::string_view resourcePath) {
    std::shared_ptr<const PuzzleDatabase> database;
    try {
        database = engine::ConfigAssets::Require<PuzzleDatabase>(resourcePath);
    } catch (const std::runtime_error& error) {
        engine::Log::Errorf("PuzzleDatabase: {}", error.what());
        throw InvalidPuzzleDatabase(error.what());
    }
    const auto problems = database->Validate();
    if (problems.empty()) {
        return database;
    }
    // The log gets each problem, while the exception carries the first and the number of the rest:
    // three problems end in "(and 2 more problems)".
    for (const auto& problem : problems) {
        engine::Log::Errorf("PuzzleDatabase: {}", problem);
    }
    throw InvalidPuzzleDatabase(fmt::format(
        "puzzle database '{}' is invalid: {}{}", resourcePath, problems.front(),
        problems.size() > 1 ? fmt::format(" (and {} more problems)", problems.size() - 1) : std::string()));
}

std::vector<std::string> PuzzleDatabase::Validate() const {
    return PuzzleDatabaseRules::Check(*this);
}

// Indices count from 0, so the first level is index 0. Each of the three level lists has its own
// numbering, and an index outside its list gives nullptr.
const game::LevelData* PuzzleDatabase::GetLevel(int index) const {
    return At(LevelData, index);
}
const game::LevelData* PuzzleDatabase::GetChallengeLevel(int index) const {
    return At(ChallengeLevelData, index);
}
const game::LevelData* PuzzleDatabase::GetNormalChallengeLevel(int index) const {
    return At(NormalChallengeLevelData, index);
}

const BottleSkinData* PuzzleDatabase::GetSkinDataByName(std::string_view name) const {
    return FindByName(Skins, name);
}
const CapData* PuzzleDatabase::GetCapDataByName(std::string_view name) const {
    return FindByName(Caps, name);
}
const BgData* PuzzleDatabase::GetBgDataByName(std::string_view name) const {
    return FindByName(BackGrounds, name);
}

// The result is the index of a skin that is still locked, or -1 once every skin's name is among
// the unlocked ones.
int PuzzleDatabase::RandomGetUnlockBottleIndex(const std::vector<std::string>& unlockedBottleNames,
                                               const PickIndex& pickIndex) const {
    return RandomLockedIndex(Skins, unlockedBottleNames, pickIndex);
}

int PuzzleDatabase::RandomGetUnlockBgIndex(const std::vector<std::string>& unlockBgNames,
                                           const PickIndex& pickIndex) const {
    return RandomLockedIndex(BackGrounds, unlockBgNames, pickIndex);
}

// The index is the number of rows, with an odd bottle taking a row of its own: 7 bottles give 3 +
// 1 = 4, and 0 bottles give entry 0. More rows than the list has entries give nullptr, so callers
// must check before reading the size.
const float* PuzzleDatabase::CameraSizeFor(int bottleCount) const {
    // Two bottles a row; written so that no count can overflow.
    return bottleCount < 0 ? nullptr : At(CameraSize, bottleCount / 2 + bottleCount % 2);
}

void from_json(const nlohmann::ordered_json& json, RgbaColor& color) {
    // The shape is checked before any element is read, because indexing a const array past its end
    // is undefined. The exception names no place; when the colour sits in a list, ReadValue adds
    // the index, such as "[2]" for the third entry.
    if (!json.is_array() || (json.size() != 3 && json.size() != 4)) {
        throw std::invalid_argument("a colour is an array [r, g, b, a]");
    }
    using json_fields::ReadNumber;
    color.r = ReadNumber<float>(json[0]);
    color.g = ReadNumber<float>(json[1]);
    color.b = ReadNumber<float>(json[2]);
    // Three components mean an opaque colour: [0.2, 0.4, 0.6] gets alpha 1. Components are held
    // only to the float range here, not to 0 to 1.
    color.a = json.size() == 4 ? ReadNumber<float>(json[3]) : 1.0f;
}

// Always writes four components, so a colour read from three comes back with its alpha spelled
// out.
void to_json(nlohmann::ordered_json& json, const RgbaColor& color) {
    json = nlohmann::ordered_json::array({color.r, color.g, color.b, color.a});
}

void from_json(const nlohmann::ordered_json& json, FloatPair& pair) {
    // Exactly two elements are accepted; a longer array is refused, not cut short.
    if (!json.is_array() || json.size() != 2) {
        throw std::invalid_argument("a pair is an array [x, y]");
    }
    pair.x = json_fields::ReadNumber<float>(json[0]);
    pair.y = json_fields::ReadNumber<float>(json[1]);
}

void to_json(nlohmann::ordered_json& json, const FloatPair& pair) {
    json = nlohmann::ordered_json::array({pair.x, pair.y});
}

// No member is required at this level: an absent one keeps its default, and an unknown or misspelt
// key passes unnoticed. An error inside a list carries its full path, and the members read before
// it have already been written to the database.
void from_json(const nlohmann::ordered_json& json, PuzzleDatabase& database) {
    using json_fields::ReadOptional;
    ReadOptional(json, "LevelData", database.LevelData);
    ReadOptional(json, "ChallengeLevelData", database.ChallengeLevelData);
    ReadOptional(json, "NormalChallengeLevelData", database.NormalChallengeLevelData);
    ReadOptional(json, "Palette", database.Palette);
    ReadOptional(json, "CameraSize", database.CameraSize);
    ReadOptional(json, "BottleSize", database.BottleSize);
    ReadOptional(json, "ReferenceResolution", database.ReferenceResolution);
    ReadOptional(json, "BottleSizeEditor", database.BottleSizeEditor);
    ReadOptional(json, "BottleThicknessEditor", database.BottleThicknessEditor);
    ReadOptional(json, "BottleTopSpaceEditor", database.BottleTopSpaceEditor);
    ReadOptional(json, "BackgroundColorEditor", database.BackgroundColorEditor);
    ReadOptional(json, "Skins", database.Skins);
    ReadOptional(json, "BackGrounds", database.BackGrounds);
    ReadOptional(json, "Caps", database.Caps);
    ReadOptional(json, "tempIndexList", database.tempIndexList);
    ReadOptional(json, "cashRules", database.cashRules);
    ReadOptional(json, "challengeRewardDatas", database.challengeRewardDatas);
    ReadOptional(json, "challengeRedEnvelope", database.challengeRedEnvelope);
    ReadOptional(json, "normalChallengeUnlockLevels", database.normalChallengeUnlockLevels);
    ReadOptional(json, "previewImage", database.previewImage);
    ReadOptional(json, "previewDetailImage", database.previewDetailImage);
}

// Mirrors the reader key for key, so a new member belongs in both; left out here, it would be lost
// when a database is written and read again. The order of these lines is the order in the output,
// since ordered_json keeps insertion order.
void to_json(nlohmann::ordered_json& json, const PuzzleDatabase& database) {
    json = nlohmann::ordered_json::object();
    json["LevelData"] = database.LevelData;
    json["ChallengeLevelData"] = database.ChallengeLevelData;
    json["NormalChallengeLevelData"] = database.NormalChallengeLevelData;
    json["Palette"] = database.Palette;
    json["CameraSize"] = database.CameraSize;
    json["BottleSize"] = database.BottleSize;
    json["ReferenceResolution"] = database.ReferenceResolution;
    json["BottleSizeEditor"] = database.BottleSizeEditor;
    json["BottleThicknessEditor"] = database.BottleThicknessEditor;
    json["BottleTopSpaceEditor"] = database.BottleTopSpaceEditor;
    json["BackgroundColorEditor"] = database.BackgroundColorEditor;
    json["Skins"] = database.Skins;
    json["BackGrounds"] = database.BackGrounds;
    json["Caps"] = database.Caps;
    json["tempIndexList"] = database.tempIndexList;
    json["cashRules"] = database.cashRules;
    json["challengeRewardDatas"] = database.challengeRewardDatas;
    json["challengeRedEnvelope"] = database.challengeRedEnvelope;
    json["normalChallengeUnlockLevels"] = database.normalChallengeUnlockLevels;
    json["previewImage"] = database.previewImage;
    json["previewDetailImage"] = database.previewDetailImage;
}

}  // namespace game
