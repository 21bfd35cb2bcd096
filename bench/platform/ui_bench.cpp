/*
 * Times three things: drawing a full UI page into an offscreen canvas, clearing such a canvas, and
 * finding what lies under a tap. The two drawing benchmarks end with an error when no canvas can
 * be created; the hit test needs none. Allocations are counted over a whole loop and divided by
 * its iterations, so 500 in 250 frames are reported as 2.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/platform/BenchPage.h"
#include "bench/platform/BenchRuntime.h"
#include "platform/base/Log.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTree.h"

namespace {

void BM_UiPageFrame1080x1920(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    auto frame = engine::OffscreenCanvas::Create({1080, 1920});
    if (!frame) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    {
        // This inner block destroys the page, then the runtime, before frame.reset() gives up the
        // canvas they were drawn on.
        bench::FreshRuntime runtime;
        bench::BenchPage page;
        auto draw = [&] {
            // The same clear as in BM_UiFrameClearOnly1080x1920, so that result can be subtracted
            // from this one.
            frame->Target().Clear(engine::Color{0.1f, 0.1f, 0.12f, 1.0f});
            engine::UiSystem::Draw(frame->Target());
        };
        draw();  // first frame renders the texts and textures
        // Taken after the first draw, so the counter below stays at 0 unless the loop renders a
        // text again.
        const auto rendered = engine::UiSystem::Resources().Texts().RenderedCount();
        bench::AllocationScope allocations;
        for (auto _ : state) {
            draw();
        }
        state.counters["allocs/frame"] =
            static_cast<double>(allocations.Allocations()) / static_cast<double>(state.iterations());
        state.counters["texts rendered in loop"] =
            static_cast<double>(engine::UiSystem::Resources().Texts().RenderedCount() - rendered);
    }
    frame.reset();
    engine::Log::SetStandardErrorEnabled(true);
}
BENCHMARK(BM_UiPageFrame1080x1920)->Unit(benchmark::kMillisecond);

// What clearing the 1080 x 1920 software frame alone costs, to read the page's share above.
void BM_UiFrameClearOnly1080x1920(benchmark::State& state) {
    auto frame = engine::OffscreenCanvas::Create({1080, 1920});
    if (!frame) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (auto _ : state) {
        frame->Target().Clear(engine::Color{0.1f, 0.1f, 0.12f, 1.0f});
    }
}
BENCHMARK(BM_UiFrameClearOnly1080x1920)->Unit(benchmark::kMillisecond);

// Layout and routing without drawing: what every tap costs.
void BM_UiHitTest(benchmark::State& state) {
    bench::FreshRuntime runtime;
    bench::BenchPage page;
    // There is no canvas here, so the screen size is set directly.
    engine::UiTree::SetScreenSize({1080, 1920});
    bench::AllocationScope allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::UiSystem::HitTest({540, 1700}));
    }
    state.counters["allocs/test"] =
        static_cast<double>(allocations.Allocations()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
