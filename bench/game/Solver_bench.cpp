// Solver speed on the shipped levels, and the whole-database proof as `levelgen verify` runs it.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "game/board/model/PuzzleDatabase.h"
#include "game/board/solver/Solver.h"
#include "game/board/solver/Verifier.h"

namespace {

const game::PuzzleDatabase& ShippedDatabase() {
    static const game::PuzzleDatabase database = [] {
        std::ifstream file(std::filesystem::path(WATERSORT_SOURCE_DIR) /
                           "assets/Resources/PuzzleDatabase.json");
        return nlohmann::ordered_json::parse(file).get<game::PuzzleDatabase>();
    }();
    return database;
}

// One normal level: state.range(0) is its index.
void BM_SolveNormalLevel(benchmark::State& state) {
    const auto& level = ShippedDatabase().LevelData.at(static_cast<std::size_t>(state.range(0)));
    std::size_t states = 0;
    for (auto _ : state) {
        const auto result = game::solver::Solve(level);
        benchmark::DoNotOptimize(result.moves.data());
        states += result.statesExplored;
    }
    state.counters["states/s"] = benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
    state.counters["bottles"] = level.BottleCount();
}
BENCHMARK(BM_SolveNormalLevel)->Arg(50)->Arg(250)->Arg(499)->Unit(benchmark::kMillisecond);

// Every level of the database on one thread: the solver's sustained states per second.
void BM_SolveWholeDatabaseOneThread(benchmark::State& state) {
    std::size_t states = 0;
    for (auto _ : state) {
        const auto report = game::solver::VerifyDatabase(ShippedDatabase(), 1);
        states += report.statesExplored;
    }
    state.counters["states/s"] = benchmark::Counter(static_cast<double>(states), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveWholeDatabaseOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

// The proof of the shipped database on two cores; the budget is 10 s.
void BM_VerifyShippedDatabaseTwoThreads(benchmark::State& state) {
    std::size_t levels = 0;
    for (auto _ : state) {
        const auto report = game::solver::VerifyDatabase(ShippedDatabase(), 2);
        if (!report.Passed()) {
            state.SkipWithError("the shipped database does not verify");
        }
        levels = report.levels.size();
    }
    state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_VerifyShippedDatabaseTwoThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
