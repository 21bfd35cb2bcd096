/*
 * Measures a round trip through a bottle pool: 14 objects taken one by one, then all returned in a
 * single call.
 */
#include <benchmark/benchmark.h>

#include "framework/core/Pool.h"
#include "framework/core/PoolManager.h"
#include "framework/core/Singleton.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"

namespace {

// What a level change costs the bottle pool: the board takes its bottles, then hands them all back.
void BM_PoolTake14BottlesAndReturnAll(benchmark::State& state) {
    // Clears the runtime and singletons an earlier benchmark may have left; the same pair at the
    // end cleans up after this one.
    engine::Runtime::Shutdown();
    corvane::ResetSingletonsForTests();
    auto bottle = engine::PrefabTemplate::FromJson(
        {{"name", "Bottle"}, {"children", {{{"name", "Glass"}}, {{"name", "Cap"}}, {{"name", "Water"}}}}},
        "bench:Bottle");
    corvane::PoolSettings settings;
    settings.name = "Bottle";
    settings.singlePoolTemplate = bottle;
    // Matches the 14 objects each round takes.
    settings.size = 14;
    settings.autoSizeIncrement = true;
    corvane::Pool* pool = corvane::PoolManager::AddPool(settings);
    for (auto _ : state) {
        for (int i = 0; i < 14; ++i) {
            benchmark::DoNotOptimize(pool->GetPooledObject(true));
        }
        // Part of the timed work, and it also lets the next round take its 14 from a refilled
        // pool.
        pool->ReturnToPoolEverything(true);
    }
    engine::Runtime::Shutdown();
    corvane::ResetSingletonsForTests();
}
BENCHMARK(BM_PoolTake14BottlesAndReturnAll);

}  // namespace
