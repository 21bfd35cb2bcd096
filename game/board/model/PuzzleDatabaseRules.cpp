/*
 * Walks the whole puzzle database and collects one message per broken rule instead of stopping at
 * the first. Check builds a Checker for one pass, and Run takes it through the three level series,
 * the catalogues, the rewards and the normal-challenge tables. The checks all report through Fail,
 * which appends to one shared list, so messages come out in the order of the checks. The database
 * itself is only read, and an empty list means that no rule was broken.
 */
#include "game/board/model/PuzzleDatabaseRules.h"

#include <fmt/format.h>

#include <cmath>

#include "game/board/model/PourRules.h"
#include "game/board/model/PuzzleDatabase.h"

namespace game {
namespace {

// Every board must still fit the camera once the extra empty bottle joins it.
constexpr int ExtraBottle = 1;
// A pour needs one bottle to give and another to receive.
constexpr int MinBottlesOnBoard = 2;

// Good for one Run only, because Run moves the collected messages out of the object. It keeps a
// reference to the database, not a copy, so the database must outlive it.
class Checker {
public:
    explicit Checker(const PuzzleDatabase& database) : database_(database) {}

    std::vector<std::string> Run() {
        if (database_.LevelData.empty()) {
            Fail("LevelData: the database holds no normal level");
        }
        if (database_.Palette.empty()) {
            Fail("Palette: the palette is empty");
        }
        CheckLevels(database_.LevelData, "LevelData", "normal level");
        CheckLevels(database_.ChallengeLevelData, "ChallengeLevelData", "challenge level");
        CheckLevels(database_.NormalChallengeLevelData, "NormalChallengeLevelData", "normal-challenge level");
        CheckCatalogues();
        CheckRewards();
        CheckNormalChallengeSeries();
        return std::move(problems_);
    }

private:
    template <typename... Args>
    void Fail(fmt::format_string<Args...> format, Args&&... args) {
        problems_.push_back(fmt::format(format, std::forward<Args>(args)...));
    }

    void CheckLevels(const std::vector<LevelData>& levels, const char* field, const char* kind) {
        for (std::size_t i = 0; i < levels.size(); ++i) {
            CheckLevel(levels[i], fmt::format("{}[{}] ({} {})", field, i, kind, i + 1));
        }
    }

    void CheckLevel(const LevelData& level, const std::string& where) {
        // Negative counts end the check of this level here, since the bottle totals computed below
        // would mean nothing. Testing each count matters: 5 full and -2 empty would otherwise pass
        // as a board of 3.
        if (level.FullBottleCount < 0 || level.EmptyBottleCount < 0) {
            Fail("{}: negative bottle count (FullBottleCount {}, EmptyBottleCount {})", where,
                 level.FullBottleCount, level.EmptyBottleCount);
            return;
        }
        if (level.BottleCount() > LevelData::MaxBottleCount) {
            Fail("{}: {} full and {} empty bottles, a board holds at most {}", where, level.FullBottleCount,
                 level.EmptyBottleCount, LevelData::MaxBottleCount);
            return;
        }
        // No return here: the later checks use the counts or walk the entries that BottleData
        // really has, so a mismatch cannot send them out of range and the level's other problems
        // still get reported.
        if (static_cast<int>(level.BottleData.size()) != level.FullBottleCount) {
            Fail("{}: FullBottleCount is {} but BottleData has {} entries", where, level.FullBottleCount,
                 level.BottleData.size());
        }
        if (level.BottleCount() < MinBottlesOnBoard) {
            Fail("{}: a board needs at least {} bottles, this one has {}", where, MinBottlesOnBoard,
                 level.BottleCount());
        }
        // CameraSize has one entry per two bottle counts. With its 8 default entries, a level of
        // 13 bottles becomes 14 with the extra one and needs entry (14 + 1) / 2 = 7, the last; a
        // level of 14 becomes 15, needs entry 8 and fails.
        const int withExtra = level.BottleCount() + ExtraBottle;
        if (!database_.CameraSizeFor(withExtra)) {
            Fail("{}: {} bottles with the extra bottle need CameraSize[{}], CameraSize has {} entries", where,
                 withExtra, (withExtra + 1) / 2, database_.CameraSize.size());
        }
        for (std::size_t b = 0; b < level.BottleData.size(); ++b) {
            CheckBottle(level.BottleData[b], fmt::format("{}: bottle {}", where, b));
        }
        if (level.restrictType == RestrictType::Steps && level.steps <= 0) {
            Fail("{}: a Steps level needs a step limit above 0, steps is {}", where, level.steps);
        }
        if (level.restrictType == RestrictType::Time && level.time <= 0) {
            Fail("{}: a Time level needs a time limit above 0, time is {}", where, level.time);
        }
    }

    void CheckBottle(const BottleData& bottle, const std::string& where) {
        float total = 0.0f;
        for (std::size_t k = 0; k < bottle.WaterLayers.size(); ++k) {
            const WaterLayer& layer = bottle.WaterLayers[k];
            // NaN is reported too, because it never equals its own floor. Positive infinity gets
            // through this test but is caught by the total below.
            if (layer.Amount < 1.0f || std::floor(layer.Amount) != layer.Amount) {
                Fail("{} layer {}: amount {} is not a whole number of units of at least 1", where, k,
                     layer.Amount);
            }
            // With an empty palette no index is valid, so each layer adds its own message to the
            // one Run gives for the palette.
            if (layer.ColorIndex < 0 || layer.ColorIndex >= static_cast<int>(database_.Palette.size())) {
                Fail("{} layer {}: colour index {} is outside the palette of {} colours", where, k,
                     layer.ColorIndex, database_.Palette.size());
            }
            total += layer.Amount;
        }
        // Only too much is an error: layers of 2, 2 and 1 make 5 units and fail, while a partly
        // filled bottle passes.
        if (total > PourRules::Capacity) {
            Fail("{}: holds {} units, a bottle holds at most {}", where, total, PourRules::Capacity);
        }
    }

    void CheckCatalogues() {
        if (database_.Skins.empty()) {
            Fail("Skins: the catalogue is empty; entry 0 is granted at first start");
        }
        if (database_.Caps.empty()) {
            Fail("Caps: the catalogue is empty; entry 0 is granted at first start");
        }
        if (database_.BackGrounds.empty()) {
            Fail("BackGrounds: the catalogue is empty; entry 0 is granted at first start");
        }
    }

    void CheckRewards() {
        const auto& rewards = database_.challengeRewardDatas;
        // The table may be short or empty while there are no challenge levels. Once there are, the
        // full cycle is required: level index 13 pays entry 13 and index 14 starts again at entry
        // 0.
        if (!database_.ChallengeLevelData.empty() &&
            static_cast<int>(rewards.size()) < ChallengeRewardCycle) {
            Fail("challengeRewardDatas: challenge levels pay entry index mod {}, the table has {} entries",
                 ChallengeRewardCycle, rewards.size());
        }
        // Entries are checked even when no challenge level exists, and also those past the end of
        // the cycle.
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            const auto& reward = rewards[i];
            switch (reward.RewardType) {
                // RewardIndex has two meanings. For these two types it is the number of items
                // granted, so 0 is wrong; for skins and backgrounds it is a catalogue position,
                // where 0 is the first entry.
                case RewardType::Bottle:
                case RewardType::UndoTime:
                    if (reward.RewardIndex < 1) {
                        Fail("challengeRewardDatas[{}]: grants {} items, at least 1 expected", i,
                             reward.RewardIndex);
                    }
                    break;
                case RewardType::BottleSkin:
                    CheckCatalogueIndex(reward.RewardIndex, database_.Skins.size(), "Skins", i);
                    break;
                case RewardType::Background:
                    CheckCatalogueIndex(reward.RewardIndex, database_.BackGrounds.size(), "BackGrounds", i);
                    break;
            }
        }
    }

    void CheckCatalogueIndex(int index, std::size_t size, const char* catalogue, std::size_t reward) {
        // The size is cast to int so that the comparison stays signed. Valid positions run from 0
        // to size - 1, so an empty catalogue rejects every index.
        if (index < 0 || index >= static_cast<int>(size)) {
            Fail("challengeRewardDatas[{}]: {} has no entry {} (it has {})", reward, catalogue, index, size);
        }
    }

    void CheckNormalChallengeSeries() {
        const std::size_t levels = database_.NormalChallengeLevelData.size();
        if (static_cast<int>(levels) > MaxNormalChallengeLevels) {
            Fail("NormalChallengeLevelData: {} levels, the player record has reward flags for {}", levels,
                 MaxNormalChallengeLevels);
        }
        // These tables may be longer than the level list but not shorter: the 9 default unlock
        // entries suit 9 levels or fewer, and a tenth level needs a tenth entry.
        if (database_.normalChallengeUnlockLevels.size() < levels) {
            Fail("normalChallengeUnlockLevels: {} entries for {} normal-challenge levels",
                 database_.normalChallengeUnlockLevels.size(), levels);
        }
        if (database_.previewImage.size() < levels) {
            Fail("previewImage: {} entries for {} normal-challenge levels", database_.previewImage.size(),
                 levels);
        }
        if (database_.previewDetailImage.size() < levels) {
            Fail("previewDetailImage: {} entries for {} normal-challenge levels",
                 database_.previewDetailImage.size(), levels);
        }
        const auto& unlock = database_.normalChallengeUnlockLevels;
        // Only entries that belong to an existing normal-challenge level are checked; spare ones
        // are ignored. The values are level numbers counted from 1, so with 50 normal levels 50 is
        // accepted, while 0 and 51 are not.
        for (std::size_t i = 0; i < unlock.size() && i < levels; ++i) {
            if (unlock[i] < 1 || unlock[i] > static_cast<int>(database_.LevelData.size())) {
                Fail("normalChallengeUnlockLevels[{}]: level number {} is not a normal level (1 to {})", i,
                     unlock[i], database_.LevelData.size());
            }
        }
    }

    const PuzzleDatabase& database_;
    std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> PuzzleDatabaseRules::Check(const PuzzleDatabase& database) {
    return Checker(database).Run();
}

}  // namespace game
