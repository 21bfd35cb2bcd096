#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/board/model/CatalogueData.h"
#include "game/board/model/LevelData.h"

namespace game {

struct RgbaColor {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;
    bool operator==(const RgbaColor&) const = default;
};

struct FloatPair {
    float x = 0.0f, y = 0.0f;
};

// Raised when the puzzle database breaks a rule the game relies on; the game does not start on it.
class InvalidPuzzleDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every puzzle and every cosmetic catalogue of the game, one configuration asset. Read-only at run
// time.
struct PuzzleDatabase {
    // Loads the asset at resourcePath and validates it. Every broken rule is logged; the first ones
    // are thrown as InvalidPuzzleDatabase, as is a missing or malformed asset.
    static std::shared_ptr<const PuzzleDatabase> Load(std::string_view resourcePath = "PuzzleDatabase");

    // One message per broken rule, naming the level or entry; empty when the database is sound.
    std::vector<std::string> Validate() const;

    // nullptr when index is outside the list.
    const game::LevelData* GetLevel(int index) const;
    const game::LevelData* GetChallengeLevel(int index) const;
    const game::LevelData* GetNormalChallengeLevel(int index) const;

    // First entry with exactly this name (case-sensitive), or nullptr.
    const BottleSkinData* GetSkinDataByName(std::string_view name) const;
    const CapData* GetCapDataByName(std::string_view name) const;
    const BgData* GetBgDataByName(std::string_view name) const;

    // A uniformly chosen index of a skin (background) whose name is not unlocked yet; pickIndex(n)
    // returns a number in [0, n). -1 when everything is unlocked.
    using PickIndex = std::function<int(int count)>;
    int RandomGetUnlockBottleIndex(const std::vector<std::string>& unlockedBottleNames,
                                   const PickIndex& pickIndex) const;
    int RandomGetUnlockBgIndex(const std::vector<std::string>& unlockBgNames,
                               const PickIndex& pickIndex) const;

    // Camera half-height for a board of bottleCount bottles, or nullptr when the board is too large.
    const float* CameraSizeFor(int bottleCount) const;

    std::vector<game::LevelData> LevelData;
    std::vector<game::LevelData> ChallengeLevelData;
    std::vector<game::LevelData> NormalChallengeLevelData;
    std::vector<RgbaColor> Palette;
    std::vector<float> CameraSize{6.0f, 6.0f, 6.0f, 6.0f, 6.5f, 7.0f, 7.0f, 7.8f};
    FloatPair BottleSize{90.0f, 320.0f};
    FloatPair ReferenceResolution{432.0f, 768.0f};
    FloatPair BottleSizeEditor{34.0f, 244.0f};
    float BottleThicknessEditor = 4.0f;
    float BottleTopSpaceEditor = 40.0f;
    RgbaColor BackgroundColorEditor{0.0f, 0.0f, 0.0f, 1.0f};
    std::vector<BottleSkinData> Skins;
    std::vector<BgData> BackGrounds;
    std::vector<CapData> Caps;
    std::vector<int> tempIndexList;  // kept for the asset's shape; the look-ups use their own list
    std::vector<CashRuleData> cashRules;
    std::vector<ChallengeRewardData> challengeRewardDatas;
    std::vector<int> challengeRedEnvelope{1, 2, 1, 2, 1, 1, 8};
    std::vector<int> normalChallengeUnlockLevels{1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<std::string> previewImage;
    std::vector<std::string> previewDetailImage;
};

// Challenge level i pays reward entry i mod this; the challenge calendar shows two weeks.
inline constexpr int ChallengeRewardCycle = 14;
// The player record keeps one reward flag per normal-challenge level.
inline constexpr int MaxNormalChallengeLevels = 15;

void from_json(const nlohmann::ordered_json& json, RgbaColor& color);
void to_json(nlohmann::ordered_json& json, const RgbaColor& color);
void from_json(const nlohmann::ordered_json& json, FloatPair& pair);
void to_json(nlohmann::ordered_json& json, const FloatPair& pair);
void from_json(const nlohmann::ordered_json& json, PuzzleDatabase& database);
// As from_json on the parsed text, converting the level lists level by level: the document of
// the shipped database is several times the size of the database.
void from_json_text(std::string_view text, PuzzleDatabase& database);
void to_json(nlohmann::ordered_json& json, const PuzzleDatabase& database);

}  // namespace game
