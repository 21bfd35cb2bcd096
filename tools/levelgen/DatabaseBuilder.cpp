/*
 * Generates the puzzle database: three series of levels, then the catalogues that go with them.
 * For each index a plan function sets the board's shape and restriction, GenerateLevel draws
 * random boards until the solver has solved enough of them, and one is kept with its solution and
 * limits. GenerateAll spreads the indices over threads. A level draws its random numbers from a
 * generator seeded by the main seed, its mode and its index, so the thread that makes it has no
 * influence on the result.
 */
#include "tools/levelgen/DatabaseBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "game/board/model/LevelMode.h"
#include "game/board/solver/Solver.h"
#include "tools/levelgen/Catalogues.h"
#include "tools/levelgen/LevelMaker.h"
#include "tools/levelgen/Palette.h"

namespace levelgen {
namespace {

using game::RestrictType;

// Levels whose proof takes more states than this are drawn again, which keeps the whole
// database quick to prove.
constexpr std::size_t StateBudget = 300'000;
// Counts tries with one number of empty bottles; GenerateLevel then adds a bottle and starts
// counting again.
constexpr int MaxAttempts = 400;
// The largest board leaves room for the extra bottle within the camera sizes.
constexpr int MaxBoardBottles = 13;

// Chooses among the solved candidates by solution length: the shortest, or the middle one.
enum class Pick { Fewest, Median };

// What GenerateLevel has to produce. At least one candidate is required, since the choice at the
// end reads from the list without checking for an empty one.
struct LevelPlan {
    LevelShape shape;
    int candidates = 3;
    Pick pick = Pick::Median;
    RestrictType restriction = RestrictType::None;
    bool normalChallenge = false;
};

// A band reaches up to the firstLevel of the next one, so the table must be in rising order.
struct Band {
    int firstLevel;
    int colors;
};

// The levels that teach the game (indices 0 to 9) show only strong, clearly different colours.
constexpr int StarterLevels = 10;

// Normal levels from index 10 on: one more colour per band, layers finer across each band.
constexpr std::array NormalBands{Band{10, 4},  Band{40, 5},  Band{95, 6},   Band{150, 7},
                                 Band{210, 8}, Band{270, 9}, Band{340, 10}, Band{420, 11}};

// Index 60 falls in the band from 40 to 95 with 5 colours: progress is 20 / 55 = 0.36, so
// fragmentation is about 0.25 + 0.6 * 0.36 = 0.47.
LevelPlan NormalPlan(int index, int levelCount) {
    LevelPlan plan;
    if (index < 5) {
        plan.shape = LevelShape{2, 1, 0.1};
        plan.pick = Pick::Fewest;
        plan.candidates = 2;
        return plan;
    }
    if (index < 10) {
        plan.shape = LevelShape{3, 2, 0.2};
        plan.pick = Pick::Fewest;
        plan.candidates = 2;
        return plan;
    }
    std::size_t band = 0;
    // Stops at the last band that has begun: index 39 stays in band 0, index 40 moves to band 1.
    while (band + 1 < NormalBands.size() && index >= NormalBands[band + 1].firstLevel) {
        ++band;
    }
    const int bandStart = NormalBands[band].firstLevel;
    // The last band has no successor and stretches to the end of the series; the max keeps the
    // divisor below at 1 or more.
    const int bandEnd = band + 1 < NormalBands.size() ? NormalBands[band + 1].firstLevel
                                                      : std::max(levelCount, bandStart + 1);
    const double progress = static_cast<double>(index - bandStart) / static_cast<double>(bandEnd - bandStart);
    plan.shape = LevelShape{NormalBands[band].colors, 2, 0.25 + 0.6 * progress};
    return plan;
}

// Restrictions come in shuffled rounds of all four, so every kind shows up regularly.
RestrictType RestrictionOf(int index, std::uint64_t seed) {
    // The shuffle depends only on the seed and the round, so indices 4 to 7 rebuild the same order
    // separately and each takes a different entry. Using the level's own generator here would
    // break that and could repeat or miss a kind.
    const int round = index / 4;
    Rng rng(seed ^ (0xA5A5A5A5ull + static_cast<std::uint64_t>(round) * 0x100000001B3ull));
    std::vector<RestrictType> kinds{RestrictType::Time, RestrictType::Steps, RestrictType::Bottles,
                                    RestrictType::None};
    rng.Shuffle(kinds);
    return kinds[static_cast<std::size_t>(index % 4)];
}

LevelPlan ChallengePlan(int index, std::uint64_t seed, Rng& rng) {
    LevelPlan plan;
    // Braces evaluate their items from left to right, so the colour draw comes before the
    // fragmentation draw; swapping them would change the levels a seed gives.
    plan.shape = LevelShape{std::min(9, 4 + index / 12 + rng.Below(2)), 2, 0.3 + 0.3 * rng.Unit()};
    plan.restriction = RestrictionOf(index, seed);
    return plan;
}

// Needs no random draws: index 0 has 5 colours and fragmentation 0.35, index 14 has 9 colours and
// 0.63.
LevelPlan NormalChallengePlan(int index, std::uint64_t seed) {
    LevelPlan plan;
    plan.shape = LevelShape{5 + index / 3, 2, 0.35 + 0.02 * index};
    // The changed seed gives this series its own restriction order instead of repeating that of
    // the challenge levels.
    plan.restriction = RestrictionOf(index, seed ^ 0x5EEDull);
    plan.normalChallenge = true;
    return plan;
}

// Writes moves as bottle indices counted from 0 with one space between them, for example "0-2
// 1-0".
std::string SolutionText(const std::vector<game::solver::Move>& moves) {
    std::string text;
    for (const auto& move : moves) {
        text += fmt::format("{}{}-{}", text.empty() ? "" : " ", move.from, move.to);
    }
    return text;
}

// Step limits leave a few spare moves; time limits give a fair player time to think about every move.
void ApplyRestriction(game::LevelData& level, RestrictType restriction, int optimalMoves) {
    level.restrictType = restriction;
    switch (restriction) {
        case RestrictType::Steps:
            // An optimum of 16 moves allows 16 + 2 + 2 = 20 steps; the last part grows by one for
            // every 8 moves.
            level.steps = optimalMoves + 2 + optimalMoves / 8;
            break;
        case RestrictType::Time:
            // The integer division comes first to land on a multiple of 5: 10 moves give 74 / 5 *
            // 5 = 70.
            level.time = (20 + 5 * optimalMoves + 4) / 5 * 5;
            break;
        case RestrictType::Bottles:
            level.bottles = level.BottleCount();
            break;
        case RestrictType::None:
            break;
    }
}

// Built by hand without the solver, so the solution text must be kept in step with the two
// bottles.
game::LevelData FirstLevel(int color) {
    // One pour from bottle 0 into bottle 1 fills a bottle and empties the other.
    game::LevelData level;
    level.FullBottleCount = 2;
    level.EmptyBottleCount = 0;
    level.BottleData = {game::BottleData{{game::WaterLayer(2.0f, color)}},
                        game::BottleData{{game::WaterLayer(2.0f, color)}}};
    level.TwoColorBlockCount = level.GetRealColorBlockCount(2);
    level.Solution = "0-1";
    return level;
}

// The first levels teach the game, so their colours must be unmistakable: each of a level's
// colours is swapped for a strong one that stands out from the background and from the others.
// Only the colours change: the layout, its solution and its difficulty stay those generated.
void UseStarterColors(game::LevelData& level, const std::vector<game::RgbaColor>& palette, Rng& rng) {
    // Collects the distinct colours by first appearance; a colour's position here selects its
    // replacement in starters.
    std::vector<int> used;
    for (const game::BottleData& bottle : level.BottleData) {
        for (const game::WaterLayer& layer : bottle.WaterLayers) {
            if (std::find(used.begin(), used.end(), layer.ColorIndex) == used.end()) {
                used.push_back(layer.ColorIndex);
            }
        }
    }
    const std::vector<int> starters = PickStarterColors(static_cast<int>(used.size()), palette, rng);
    for (game::BottleData& bottle : level.BottleData) {
        for (game::WaterLayer& layer : bottle.WaterLayers) {
            // The lookup cannot miss, since used came from these same layers, and each layer is
            // visited once, so a new colour is never swapped again. With used {7, 2} and starters
            // {0, 6}, 7 becomes 0 and 2 becomes 6.
            const auto at = std::find(used.begin(), used.end(), layer.ColorIndex) - used.begin();
            layer.ColorIndex = starters[static_cast<std::size_t>(at)];
        }
    }
}

struct Candidate {
    game::LevelData level;
    std::vector<game::solver::Move> moves;
};

// The plan is taken by value because its number of empty bottles may grow here. Boards the solver
// does not finish, and boards that need no move, are dropped.
game::LevelData GenerateLevel(LevelPlan plan, int paletteSize, Rng& rng) {
    std::vector<Candidate> candidates;
    for (int attempt = 0; static_cast<int>(candidates.size()) < plan.candidates; ++attempt) {
        if (attempt == MaxAttempts) {
            // After 400 tries the board gets one more empty bottle, up to 13 in total: 11 colours
            // with 2 empty bottles are already at the limit and throw. Candidates found before the
            // change still count.
            if (plan.shape.colors + plan.shape.emptyBottles >= MaxBoardBottles) {
                throw std::runtime_error("no solvable level found for a plan");
            }
            ++plan.shape.emptyBottles;
            attempt = 0;
        }
        game::LevelData level = MakeLevel(plan.shape, PickColors(plan.shape.colors, paletteSize, rng), rng);
        const auto result = game::solver::Solve(level, {StateBudget});
        if (result.outcome == game::solver::SolveOutcome::Solved && !result.moves.empty()) {
            candidates.push_back(Candidate{std::move(level), result.moves});
        }
    }
    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.moves.size() < b.moves.size(); });
    // Relies on the sort by solution length: with 3 candidates the median is entry 1.
    Candidate& chosen = plan.pick == Pick::Fewest ? candidates.front() : candidates[candidates.size() / 2];
    // Only the board is moved out; the moves are still needed for the solution text and the
    // limits.
    game::LevelData level = std::move(chosen.level);
    level.Solution = SolutionText(chosen.moves);
    level.isNormalChallenge = plan.normalChallenge;
    ApplyRestriction(level, plan.restriction, static_cast<int>(chosen.moves.size()));
    return level;
}

// The mode's factor keeps the series apart: the same index in two modes starts from a different
// value.
std::uint64_t LevelSeed(std::uint64_t seed, game::LevelMode mode, int index) {
    Rng mix(seed * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(mode) * 1'000'003ull +
            static_cast<std::uint64_t>(index));
    return mix.Next();
}

template <typename Make>
void GenerateAll(std::vector<game::LevelData>& levels, int count, int threads, Make make) {
    // Full size from the start means the vector never reallocates while workers write, and each
    // writes only its own elements, so no lock is needed. The make function runs on several
    // threads at once and must only read shared data.
    levels.assign(static_cast<std::size_t>(count), {});
    std::atomic<int> next{0};
    auto work = [&] {
        // The atomic counter hands out each index once, so a thread that drew quick levels simply
        // takes more of them.
        for (int index = next++; index < count; index = next++) {
            levels[static_cast<std::size_t>(index)] = make(index);
        }
    };
    // Declared after next and work, so it is destroyed first and the threads are joined while what
    // they refer to still exists. The calling thread works too, hence the loop from 1: two threads
    // start one worker.
    std::vector<std::jthread> workers;
    for (int i = 1; i < threads; ++i) {
        workers.emplace_back(work);
    }
    work();
}

}  // namespace

game::PuzzleDatabase BuildDatabase(const BuildOptions& options) {
    game::PuzzleDatabase database;
    // Must be set before the levels, whose workers read the palette and its size.
    database.Palette = WaterPalette();
    const int paletteSize = static_cast<int>(database.Palette.size());
    const std::uint64_t seed = options.seed;

    GenerateAll(database.LevelData, options.normalLevels, options.threads, [&](int index) {
        Rng rng(LevelSeed(seed, game::LevelMode::Normal, index));
        if (index == 0) {
            return FirstLevel(PickStarterColors(1, database.Palette, rng).front());
        }
        game::LevelData level = GenerateLevel(NormalPlan(index, options.normalLevels), paletteSize, rng);
        if (index < StarterLevels) {
            UseStarterColors(level, database.Palette, rng);
        }
        return level;
    });
    GenerateAll(database.ChallengeLevelData, options.challengeLevels, options.threads, [&](int index) {
        Rng rng(LevelSeed(seed, game::LevelMode::Challenge, index));
        return GenerateLevel(ChallengePlan(index, seed, rng), paletteSize, rng);
    });
    GenerateAll(database.NormalChallengeLevelData, options.normalChallengeLevels, options.threads,
                [&](int index) {
                    Rng rng(LevelSeed(seed, game::LevelMode::NormalChallenge, index));
                    return GenerateLevel(NormalChallengePlan(index, seed), paletteSize, rng);
                });
    // Takes the same count as the series above, so each normal-challenge level has an unlock level
    // and preview names.
    FillCatalogues(database, options.normalChallengeLevels);
    return database;
}

}  // namespace levelgen
