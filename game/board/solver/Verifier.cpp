/*
 * Solves the levels of a puzzle database in parallel and turns each search result into a verdict
 * that is either empty or says why the level fails. The calling thread first lays out one verdict
 * and one job per level, then the threads draw job numbers from a shared counter and write into
 * the matching verdict. Totals are taken once the workers have been joined.
 */
#include "game/board/solver/Verifier.h"

#include <fmt/format.h>

#include <atomic>
#include <stdexcept>
#include <thread>

namespace game::solver {
namespace {

// An empty string means the level can be won. Of the restriction types only Steps is checked here:
// with a fewest-move solution of 10, steps 10 fails and steps 11 passes.
std::string ProblemOf(const game::LevelData& level, const SolveResult& result) {
    switch (result.outcome) {
        case SolveOutcome::Unsolvable:
            return "unsolvable";
        case SolveOutcome::GaveUp:
            return fmt::format("not proven: gave up after {} states", result.statesExplored);
        case SolveOutcome::Solved:
            break;
    }
    const int moves = static_cast<int>(result.moves.size());
    // The move that reaches the limit opens the failed page, even when it wins.
    if (level.restrictType == game::RestrictType::Steps && level.steps <= moves) {
        return fmt::format("unsolvable within its step limit: steps {} but the fewest moves are {}",
                           level.steps, moves);
    }
    return {};
}

}  // namespace

bool VerifyReport::Passed() const {
    return databaseProblems.empty() && Failures().empty();
}

// The pointers lead into levels, so they hold only while this report lives and its levels are not
// changed.
std::vector<const LevelVerdict*> VerifyReport::Failures() const {
    std::vector<const LevelVerdict*> failures;
    for (const auto& level : levels) {
        if (!level.problem.empty()) {
            failures.push_back(&level);
        }
    }
    return failures;
}

VerifyReport VerifyDatabase(const game::PuzzleDatabase& database, int threads, const SolveOptions& options) {
    VerifyReport report;
    report.databaseProblems = database.Validate();
    struct Job {
        const game::LevelData* level;
    };
    std::vector<Job> jobs;
    for (LevelMode mode : AllLevelModes) {
        const auto& levels = LevelsOf(database, mode);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            // Verdict and job are appended together, so one number addresses both. The list must
            // be complete before the threads start, because they keep references into it.
            report.levels.push_back(LevelVerdict{mode, static_cast<int>(i), {}, {}});
            jobs.push_back(Job{&levels[i]});
        }
    }
    std::atomic<std::size_t> nextJob{0};
    auto work = [&] {
        // The atomic increment hands each number to one thread, so no two threads write the same
        // verdict and no lock is needed.
        for (std::size_t job = nextJob++; job < jobs.size(); job = nextJob++) {
            LevelVerdict& verdict = report.levels[job];
            try {
                verdict.result = Solve(*jobs[job].level, options);
                verdict.problem = ProblemOf(*jobs[job].level, verdict.result);
            } catch (const std::invalid_argument& error) {
                // The result keeps its defaults here, so the level adds 0 to the explored states
                // and the problem text alone tells what happened.
                verdict.problem = fmt::format("cannot be played: {}", error.what());
            }
        }
    };
    std::vector<std::jthread> workers;
    // Counting from 1 leaves a share for the calling thread: threads 4 starts three workers, and 1
    // or less starts none.
    for (int i = 1; i < threads; ++i) {
        workers.emplace_back(work);
    }
    work();
    // Destroying a jthread joins it, so every verdict is finished before the sum below reads it.
    workers.clear();
    for (const auto& level : report.levels) {
        report.statesExplored += level.result.statesExplored;
    }
    return report;
}

}  // namespace game::solver
