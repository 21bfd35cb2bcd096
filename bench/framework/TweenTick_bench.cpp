/*
 * Measures the time and the heap allocations of one TweenManager update while many tweens are
 * running.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "framework/tween/TweenManager.h"

namespace {

// A frame with the every-frame list full: 300 live float tweens, none finishing.
void BM_TweenManagerTick300(benchmark::State& state) {
    corvane::TweenManager::Init(300, 30, 0, false);
    float sink = 0.0f;
    for (int i = 0; i < 300; ++i) {
        // The callbacks refer to the local sink, so they must not run after this function returns.
        // Easing values cycle through 0 to 30; tween 31 starts again at 0.
        corvane::TweenManager::DoFloat(0.0f, 1.0f, 1.0e9f, [&sink](float v) {
            sink += v;
        })->SetEasing(static_cast<corvane::Ease::Type>(i % 31));
    }
    const corvane::TweenTimeStep frame{1.0f / 60.0f, 1.0f / 60.0f, 1.0f};
    // Opened after the tweens are created, so their set-up is not counted.
    bench::AllocationScope allocations;
    for (auto _ : state) {
        corvane::TweenManager::Update(frame);
    }
    state.counters["allocations_per_tick"] = benchmark::Counter(
        static_cast<double>(allocations.Allocations()) / static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(sink);
    corvane::TweenManager::Init(300, 30, 0, false);
}
BENCHMARK(BM_TweenManagerTick300)->Unit(benchmark::kMicrosecond);

}  // namespace
