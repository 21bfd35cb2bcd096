#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/AllocationCounter.h"
#include "bench/platform/BenchBoard.h"
#include "bench/platform/BenchPage.h"
#include "bench/platform/BenchRuntime.h"
#include "platform/base/Log.h"
#include "platform/render/OffscreenCanvas.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/UiSystem.h"

namespace {

// A whole frame of the largest board with a full page of UI over it, drawn by SDL's software
// renderer at phone resolution: the camera clears, the bottles draw, then the UI.
void BM_FrameOffscreen1080x1920_14BottlesAndUiPage(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    auto canvas = engine::OffscreenCanvas::Create({1080, 1920});
    if (!canvas) {
        state.SkipWithError("no offscreen canvas");
        return;
    }
    {
        bench::FreshRuntime runtime;
        bench::BenchBoard board;
        bench::BenchPage page;
        engine::SceneRenderer scene;
        float phase = 0.0f;
        auto frame = [&] {
            phase += 0.05f;
            board.Step(phase);
            bench::AllocationScope scope;
            scene.Render(canvas->Target());
            engine::UiSystem::Draw(canvas->Target());
            return scope.Allocations();
        };
        // One whole tilt cycle first: texts rendered, buffers and textures at their steady size.
        for (int i = 0; i < 130; ++i) {
            frame();
        }
        const auto rendered = engine::UiSystem::Resources().Texts().RenderedCount();
        std::uint64_t allocations = 0;
        for (auto _ : state) {
            allocations += frame();
        }
        canvas->Flush();
        state.counters["allocs_per_frame"] =
            static_cast<double>(allocations) / static_cast<double>(state.iterations());
        state.counters["texts_rendered_in_loop"] =
            static_cast<double>(engine::UiSystem::Resources().Texts().RenderedCount() - rendered);
    }
    canvas.reset();
    engine::Log::SetStandardErrorEnabled(true);
}
BENCHMARK(BM_FrameOffscreen1080x1920_14BottlesAndUiPage)->Unit(benchmark::kMillisecond);

}  // namespace
