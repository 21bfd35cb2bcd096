/*
 * Loads the puzzle database, refuses it when its rules report problems, and looks up levels,
 * skins, caps, backgrounds and camera sizes in it. Load is the checked way in: it fetches the
 * asset, runs Validate and returns the database only when no problem was found. The lookups return
 * pointers into the database's own lists, null when nothing matches, so a pointer must not be used
 * after its database is gone. One field table serves every conversion of the whole database.
 */
#include "game/board/model/PuzzleDatabase.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "game/board/model/PuzzleDatabaseRules.h"
#include "platform/base/ConfigAssets.h"
#include "platform/base/JsonFields.h"
#include "platform/base/Log.h"

namespace game {
namespace {

// The index is checked at both ends, so callers can pass one that has run past the last entry and
// test for null.
template <typename T>
const T* At(const std::vector<T>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(index)];
}

// Names are compared exactly, and with duplicate names the first entry in the list wins.
template <typename T>
const T* FindByName(const std::vector<T>& list, std::string_view name) {
    auto found = std::find_if(list.begin(), list.end(), [&](const T& entry) { return entry.Name == name; });
    return found == list.end() ? nullptr : &*found;
}

// Collects the positions of the entries whose names are not unlocked, then lets pickIndex choose
// among them. The result is a position in the full list: with five entries of which 1 and 3 are
// unlocked, locked holds 0, 2 and 4, and a pick of 1 returns 2.
template <typename T>
int RandomLockedIndex(const std::vector<T>& list, const std::vector<std::string>& unlockedNames,
                      const PuzzleDatabase::PickIndex& pickIndex) {
    std::vector<int> locked;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (std::find(unlockedNames.begin(), unlockedNames.end(), list[i].Name) == unlockedNames.end()) {
            locked.push_back(static_cast<int>(i));
        }
    }
    // Must come before the pick: with nothing locked the clamp below would get an upper bound of
    // -1, under its lower bound of 0, which is undefined behaviour.
    if (locked.empty()) {
        return -1;
    }
    // pickIndex comes from the caller, so its answer is forced into range: with three locked
    // entries, an answer of 3 becomes 2.
    const int pick =
        std::clamp(pickIndex(static_cast<int>(locked.size())), 0, static_cast<int>(locked.size()) - 1);
    return locked[static_cast<std::size_t>(pick)];
}

using engine::JsonField;

// This table fixes the key names for reading and writing alike. A member left out of it is neither
// loaded nor saved.
constexpr engine::JsonFieldList kDatabaseFields{
    JsonField{"LevelData", &PuzzleDatabase::LevelData},
    JsonField{"ChallengeLevelData", &PuzzleDatabase::ChallengeLevelData},
    JsonField{"NormalChallengeLevelData", &PuzzleDatabase::NormalChallengeLevelData},
    JsonField{"Palette", &PuzzleDatabase::Palette},
    JsonField{"CameraSize", &PuzzleDatabase::CameraSize},
    JsonField{"BottleSize", &PuzzleDatabase::BottleSize},
    JsonField{"ReferenceResolution", &PuzzleDatabase::ReferenceResolution},
    JsonField{"BottleSizeEditor", &PuzzleDatabase::BottleSizeEditor},
    JsonField{"BottleThicknessEditor", &PuzzleDatabase::BottleThicknessEditor},
    JsonField{"BottleTopSpaceEditor", &PuzzleDatabase::BottleTopSpaceEditor},
    JsonField{"BackgroundColorEditor", &PuzzleDatabase::BackgroundColorEditor},
    JsonField{"Skins", &PuzzleDatabase::Skins},
    JsonField{"BackGrounds", &PuzzleDatabase::BackGrounds},
    JsonField{"Caps", &PuzzleDatabase::Caps},
    JsonField{"tempIndexList", &PuzzleDatabase::tempIndexList},
    JsonField{"cashRules", &PuzzleDatabase::cashRules},
    JsonField{"challengeRewardDatas", &PuzzleDatabase::challengeRewardDatas},
    JsonField{"challengeRedEnvelope", &PuzzleDatabase::challengeRedEnvelope},
    JsonField{"normalChallengeUnlockLevels", &PuzzleDatabase::normalChallengeUnlockLevels},
    JsonField{"previewImage", &PuzzleDatabase::previewImage},
    JsonField{"previewDetailImage", &PuzzleDatabase::previewDetailImage}};

}  // namespace

// Does not return null for a bad database: a std::runtime_error while loading and any reported
// rule problem both end in InvalidPuzzleDatabase, after being logged.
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
    // The log gets every problem, while the exception below names only the first and counts the
    // others: three problems give the first one's text and "(and 2 more problems)".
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

// Inside these methods LevelData means the member list, which hides the struct of the same name;
// the struct needs the game:: prefix there.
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

// Picks among the skins whose names are not in the given list, so the result is one the player has
// yet to unlock, or -1 when there is none.
int PuzzleDatabase::RandomGetUnlockBottleIndex(const std::vector<std::string>& unlockedBottleNames,
                                               const PickIndex& pickIndex) const {
    return RandomLockedIndex(Skins, unlockedBottleNames, pickIndex);
}

int PuzzleDatabase::RandomGetUnlockBgIndex(const std::vector<std::string>& unlockBgNames,
                                           const PickIndex& pickIndex) const {
    return RandomLockedIndex(BackGrounds, unlockBgNames, pickIndex);
}

// CameraSize is indexed by the number of rows, an odd bottle taking a row of its own: 5 bottles
// give 2 + 1 = 3, the fourth entry. The result is null for a negative count or when the list has
// no entry for that many rows.
const float* PuzzleDatabase::CameraSizeFor(int bottleCount) const {
    // Two bottles a row; written so that no count can overflow.
    return bottleCount < 0 ? nullptr : At(CameraSize, bottleCount / 2 + bottleCount % 2);
}

// Three components are accepted as well as four, and a missing alpha means opaque. The values are
// stored as read, without a range check here.
void from_json(const nlohmann::ordered_json& json, RgbaColor& color) {
    if (!json.is_array() || (json.size() != 3 && json.size() != 4)) {
        throw std::invalid_argument("a colour is an array [r, g, b, a]");
    }
    using engine::ReadJsonNumber;
    color.r = ReadJsonNumber<float>(json[0]);
    color.g = ReadJsonNumber<float>(json[1]);
    color.b = ReadJsonNumber<float>(json[2]);
    color.a = json.size() == 4 ? ReadJsonNumber<float>(json[3]) : 1.0f;
}

// Alpha is written even when it was absent on reading, so [1, 0, 0] comes back as [1, 0, 0, 1].
void to_json(nlohmann::ordered_json& json, const RgbaColor& color) {
    json = nlohmann::ordered_json::array({color.r, color.g, color.b, color.a});
}

// Exactly two elements are required; the shape is tested first, so a wrong one throws before the
// pair is touched.
void from_json(const nlohmann::ordered_json& json, FloatPair& pair) {
    if (!json.is_array() || json.size() != 2) {
        throw std::invalid_argument("a pair is an array [x, y]");
    }
    pair.x = engine::ReadJsonNumber<float>(json[0]);
    pair.y = engine::ReadJsonNumber<float>(json[1]);
}

void to_json(nlohmann::ordered_json& json, const FloatPair& pair) {
    json = nlohmann::ordered_json::array({pair.x, pair.y});
}

void from_json(const nlohmann::ordered_json& json, PuzzleDatabase& database) {
    kDatabaseFields.Read(json, database);
}

// Starts from raw text instead of a parsed value but uses the same table, so both ways of reading
// know the same keys.
void from_json_text(std::string_view text, PuzzleDatabase& database) {
    kDatabaseFields.ReadText<nlohmann::ordered_json>(text, database);
}

void to_json(nlohmann::ordered_json& json, const PuzzleDatabase& database) {
    kDatabaseFields.Write(json, database);
}

}  // namespace game
