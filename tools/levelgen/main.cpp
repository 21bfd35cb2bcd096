// levelgen: generates, proves and solves the puzzle database.
//   levelgen generate --seed S --out FILE
//   levelgen verify FILE
//   levelgen solve FILE --kind normal|challenge|normal-challenge --level N
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <map>

#include "game/board/solver/SeriesNames.h"
#include "game/board/solver/Solver.h"
#include "game/board/solver/Verifier.h"
#include "tools/levelgen/DatabaseBuilder.h"
#include "tools/levelgen/DatabaseFile.h"
#include "tools/levelgen/Palette.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Sorts the verified levels into groups, keeps running minimum, maximum and total per group, then
// prints one table row per group and the palette spread. The report must come from this same
// database, because each verdict's mode and index are used to look up its level.
void PrintStatistics(const game::PuzzleDatabase& database, const game::solver::VerifyReport& report) {
    struct Range {
        // The minimums start at 1 << 30 and the maximums at 0, so the first level of a group
        // replaces them both.
        int count = 0, minMoves = 1 << 30, maxMoves = 0, minBottles = 1 << 30, maxBottles = 0;
        long totalMoves = 0;
        std::map<int, int> restrictions;
    };
    std::map<std::string, Range> ranges;
    for (const auto& verdict : report.levels) {
        const auto& level = game::LevelsOf(database, verdict.mode)[static_cast<std::size_t>(verdict.index)];
        std::string group(game::solver::SeriesName(verdict.mode));
        if (verdict.mode == game::LevelMode::Normal) {
            // Normal levels are split by 0-based index but labelled from 1. Index 9 is in "normal
            // 1-10"; index 73 gives 73 / 50 * 50 = 50, so its label is "normal  51-100". The
            // padding to three digits makes the fifties sort numerically in the string-keyed map.
            // The other kinds form one group each, under their series name.
            group = verdict.index < 10 ? "normal 1-10"
                                       : fmt::format("normal {:3}-{:3}", verdict.index / 50 * 50 + 1,
                                                     verdict.index / 50 * 50 + 50);
        }
        // The first level of a group creates its entry here, so a printed group has a count of at
        // least 1 and the average below never divides by zero.
        Range& range = ranges[group];
        const int moves = static_cast<int>(verdict.result.moves.size());
        ++range.count;
        range.totalMoves += moves;
        range.minMoves = std::min(range.minMoves, moves);
        range.maxMoves = std::max(range.maxMoves, moves);
        range.minBottles = std::min(range.minBottles, level.BottleCount());
        range.maxBottles = std::max(range.maxBottles, level.BottleCount());
        // Keyed by the number of the restriction type; the keys 0 to 3 are printed below in the
        // order of the header's Time/Steps/Bottles/None.
        ++range.restrictions[static_cast<int>(level.restrictType)];
    }
    fmt::print("{:<18} {:>6} {:>9} {:>15}  restrictions (Time/Steps/Bottles/None)\n", "levels", "count",
               "bottles", "moves min/avg/max");
    // The ranges are const here, so a missing restriction type is tested with count() and shown as
    // 0; operator[] would have to insert it.
    for (const auto& [group, range] : ranges) {
        fmt::print("{:<18} {:>6} {:>4}-{:<4} {:>4}/{:>5.1f}/{:<4}  {}/{}/{}/{}\n", group, range.count,
                   range.minBottles, range.maxBottles, range.minMoves,
                   static_cast<double>(range.totalMoves) / range.count, range.maxMoves,
                   range.restrictions.count(0) ? range.restrictions.at(0) : 0,
                   range.restrictions.count(1) ? range.restrictions.at(1) : 0,
                   range.restrictions.count(2) ? range.restrictions.at(2) : 0,
                   range.restrictions.count(3) ? range.restrictions.at(3) : 0);
    }
    const auto spread = levelgen::MeasureSpread(database.Palette);
    fmt::print("palette: {} colours, smallest CIEDE2000 difference {:.2f} (colours {} and {})\n",
               database.Palette.size(), spread.smallestDifference, spread.first, spread.second);
}

// Builds the database in memory, verifies it and writes it only when the report passed, so a
// failed run returns 1 without reaching the output file. The seed is set on a copy of the options
// and replaces whatever they held. Exceptions from building or writing go up to main.
int Generate(std::uint64_t seed, const std::string& out, const levelgen::BuildOptions& counts) {
    auto options = counts;
    options.seed = seed;
    const auto start = Clock::now();
    const game::PuzzleDatabase database = levelgen::BuildDatabase(options);
    const auto report = game::solver::VerifyDatabase(database, options.threads);
    if (!report.Passed()) {
        for (const auto& problem : report.databaseProblems) {
            fmt::print(stderr, "invalid database: {}\n", problem);
        }
        for (const auto* failure : report.Failures()) {
            fmt::print(stderr, "{} {}: {}\n", game::solver::SeriesName(failure->mode), failure->index,
                       failure->problem);
        }
        return 1;
    }
    levelgen::WriteDatabase(database, out);
    PrintStatistics(database, report);
    fmt::print("wrote {} in {:.1f} s\n", out, SecondsSince(start));
    return 0;
}

// Reads and checks a whole database. Standard output gets one line per level, with the fewest
// moves or the problem in the last place; failures and the summary go to standard error, so the
// level list can be piped on its own.
int Verify(const std::string& file, int threads) {
    const auto start = Clock::now();
    const game::PuzzleDatabase database = levelgen::ReadDatabase(file);
    const auto report = game::solver::VerifyDatabase(database, threads);
    // Taken before the printing, so the rate covers reading and verifying but not the output.
    const double seconds = SecondsSince(start);
    for (const auto& verdict : report.levels) {
        if (verdict.problem.empty()) {
            fmt::print("{} {} {}\n", game::solver::SeriesName(verdict.mode), verdict.index,
                       verdict.result.moves.size());
        } else {
            fmt::print("{} {} {}\n", game::solver::SeriesName(verdict.mode), verdict.index, verdict.problem);
        }
    }
    for (const auto& problem : report.databaseProblems) {
        fmt::print(stderr, "invalid database: {}\n", problem);
    }
    for (const auto* failure : report.Failures()) {
        fmt::print(stderr, "unsolvable: {} {}: {}\n", game::solver::SeriesName(failure->mode), failure->index,
                   failure->problem);
    }
    // The lower bound of 1e-9 seconds keeps the division finite when the clock shows no time
    // passed.
    fmt::print(stderr, "{} levels, {} failed, {} states searched in {:.2f} s ({:.0f} states/s)\n",
               report.levels.size(), report.Failures().size(), report.statesExplored, seconds,
               static_cast<double>(report.statesExplored) / std::max(seconds, 1e-9));
    return report.Passed() ? 0 : 1;
}

// Prints the moves of one level, one "from to" pair per line. A request that names no existing
// level returns 2, a level without a solution 1, so a script can tell them apart.
int Solve(const std::string& file, const std::string& kindName, int index) {
    // The kind is checked before the file is read, so a mistyped kind is reported even when the
    // file cannot be opened.
    const auto mode = game::solver::SeriesFromName(kindName);
    if (!mode) {
        fmt::print(stderr, "unknown kind '{}'\n", kindName);
        return 2;
    }
    const game::PuzzleDatabase database = levelgen::ReadDatabase(file);
    const auto& levels = game::LevelsOf(database, *mode);
    // The index is 0-based: with 15 levels, 14 is the last one accepted. The negative test must
    // come before the cast to size_t below, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(levels.size())) {
        fmt::print(stderr, "{} level {} does not exist ({} levels)\n", kindName, index, levels.size());
        return 2;
    }
    const auto result = game::solver::Solve(levels[static_cast<std::size_t>(index)]);
    if (result.outcome != game::solver::SolveOutcome::Solved) {
        fmt::print(stderr, "{} level {} is unsolvable\n", kindName, index);
        return 1;
    }
    for (const auto& move : result.moves) {
        fmt::print("{} {}\n", move.from, move.to);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Generates, proves and solves the water-sort puzzle database"};
    // Exactly one subcommand must be given; the dispatch at the end relies on this.
    app.require_subcommand(1);

    std::uint64_t seed = 1;
    std::string out;
    levelgen::BuildOptions counts;
    auto* generate = app.add_subcommand("generate", "write a complete puzzle database");
    generate->add_option("--seed", seed, "seed of the generator")->required();
    generate->add_option("--out", out, "database file to write")->required();
    // The defaults shown in the help are read from the fields of counts at this moment, so a new
    // default belongs in BuildOptions or before this call.
    generate->add_option("--normal", counts.normalLevels, "normal levels")->capture_default_str();
    generate->add_option("--challenge", counts.challengeLevels, "challenge levels")->capture_default_str();
    generate->add_option("--normal-challenge", counts.normalChallengeLevels, "normal-challenge levels")
        ->capture_default_str()
        ->check(CLI::Range(0, 15));
    generate->add_option("--threads", counts.threads, "worker threads")->capture_default_str();

    // Shared by verify and solve, which is possible because only one subcommand is parsed per run.
    std::string file;
    int threads = 2;
    auto* verify =
        app.add_subcommand("verify", "prove every level solvable; print kind, index, fewest moves");
    verify->add_option("file", file, "database file")->required();
    verify->add_option("--threads", threads, "worker threads")->capture_default_str();

    std::string kind = "normal";
    int level = 0;
    auto* solve = app.add_subcommand("solve", "print a fewest-move solution as 'from to' bottle indices");
    solve->add_option("file", file, "database file")->required();
    // Any text passes the parser here; Solve looks the name up and rejects an unknown one.
    solve->add_option("--kind", kind, "normal, challenge or normal-challenge")->required();
    solve->add_option("--level", level, "0-based level index")->required();

    // Returns from main on a parse error and also after printing the help, so nothing below runs
    // in either case.
    CLI11_PARSE(app, argc, argv);
    try {
        if (*generate) {
            return Generate(seed, out, counts);
        }
        if (*verify) {
            return Verify(file, threads);
        }
        // Neither generate nor verify was parsed, so the required subcommand can only be solve.
        return Solve(file, kind, level);
    } catch (const std::exception& error) {
        // Errors thrown while reading, building or writing end here with 2, which keeps 1 for a
        // database or level that failed its check.
        fmt::print(stderr, "levelgen: {}\n", error.what());
        return 2;
    }
}
