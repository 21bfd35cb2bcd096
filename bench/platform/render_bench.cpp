#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/AllocationCounter.h"
#include "bench/platform/BenchBoard.h"
#include "bench/platform/BenchRuntime.h"
#include "platform/render/NullDrawTarget.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SceneRenderer.h"

namespace {

template <typename Target>
void RenderFrames(benchmark::State& state, Target& target) {
    bench::FreshRuntime runtime;
    bench::BenchBoard board;
    engine::SceneRenderer renderer;
    // One whole tilt cycle first, so buffers and textures have reached their steady size.
    float phase = 0.0f;
    for (int i = 0; i < 130; ++i) {
        phase += 0.05f;
        board.Step(phase);
        renderer.Render(target);
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        phase += 0.05f;
        board.Step(phase);
        bench::AllocationScope scope;
        renderer.Render(target);
        allocations += scope.Allocations();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    state.counters["triangles"] = static_cast<double>(renderer.LastFrame().triangles);
    state.counters["draw_calls"] = static_cast<double>(renderer.LastFrame().drawCalls);
}

// One frame of the largest board drawn by SDL's software renderer at phone resolution.
void BM_RenderOffscreen1080x1920_14Bottles(benchmark::State& state) {
    auto canvas = engine::OffscreenCanvas::Create({1080, 1920});
    if (!canvas) {
        state.SkipWithError("no offscreen canvas");
        return;
    }
    RenderFrames(state, canvas->Target());
    canvas->Flush();
}
BENCHMARK(BM_RenderOffscreen1080x1920_14Bottles)->Unit(benchmark::kMillisecond);

// The same frame with nothing drawn: sorting, masks, clipping and triangulation only.
void BM_RenderNull1080x1920_14Bottles(benchmark::State& state) {
    engine::NullDrawTarget target({1080, 1920});
    RenderFrames(state, target);
}
BENCHMARK(BM_RenderNull1080x1920_14Bottles)->Unit(benchmark::kMicrosecond);

}  // namespace
