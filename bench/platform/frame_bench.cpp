#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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
// renderer at phone resolution: the camera clears, the bottles draw, then the UI. Made once per
// benchmark; the offscreen canvas outlives the runtime that draws on it.
class PhoneFrame {
public:
    explicit PhoneFrame(engine::OffscreenCanvas& canvas) : canvas_(canvas) {
        // One whole tilt cycle first: texts rendered, buffers and textures at their steady size.
        for (int i = 0; i < 130; ++i) {
            Draw();
        }
    }
    ~PhoneFrame() { canvas_.Flush(); }

    // The heap allocations the drawing made.
    std::uint64_t Draw() {
        phase_ += 0.05f;
        board_.Step(phase_);
        bench::AllocationScope scope;
        scene_.Render(canvas_.Target());
        engine::UiSystem::Draw(canvas_.Target());
        return scope.Allocations();
    }

private:
    engine::OffscreenCanvas& canvas_;
    bench::FreshRuntime runtime_;
    bench::BenchBoard board_;
    bench::BenchPage page_;
    engine::SceneRenderer scene_;
    float phase_ = 0.0f;
};

void BM_FrameOffscreen1080x1920_14BottlesAndUiPage(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    auto canvas = engine::OffscreenCanvas::Create({1080, 1920});
    if (!canvas) {
        state.SkipWithError("no offscreen canvas");
        return;
    }
    {
        PhoneFrame frame(*canvas);
        const auto rendered = engine::UiSystem::Resources().Texts().RenderedCount();
        std::uint64_t allocations = 0;
        for (auto _ : state) {
            allocations += frame.Draw();
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(allocations) / static_cast<double>(state.iterations());
        state.counters["texts_rendered_in_loop"] =
            static_cast<double>(engine::UiSystem::Resources().Texts().RenderedCount() - rendered);
    }
    canvas.reset();
    engine::Log::SetStandardErrorEnabled(true);
}
BENCHMARK(BM_FrameOffscreen1080x1920_14BottlesAndUiPage)->Unit(benchmark::kMillisecond);

// The frame above beside the floor's, alternately: each iteration times 60 game frames in this
// process and then watersort-floor drawing the least such a frame must (a background, 14 bottles
// with water, all upright, 44 UI quads and a line of text, each a plain SDL copy) on the
// same software renderer at the same size for 60 frames; the label gives the medians and their
// ratio.
double FloorFrameMilliseconds() {
    const std::string command = std::string(WATERSORT_BINARY_DIR) +
                                "/bin/watersort-floor --size 1080x1920 --frames 60 --time-frames --board";
    FILE* floor = ::popen(command.c_str(), "r");
    double milliseconds = -1;
    if (floor && std::fscanf(floor, "%lf", &milliseconds) != 1) {
        milliseconds = -1;
    }
    if (!floor || ::pclose(floor) != 0) {
        return -1;
    }
    return milliseconds;
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

void BM_FrameBesideFloor1080x1920(benchmark::State& state) {
    engine::Log::SetStandardErrorEnabled(false);
    auto canvas = engine::OffscreenCanvas::Create({1080, 1920});
    if (!canvas) {
        state.SkipWithError("no offscreen canvas");
        return;
    }
    std::vector<double> gameMs;
    std::vector<double> floorMs;
    {
        PhoneFrame frame(*canvas);
        std::vector<double> frames;
        for (auto _ : state) {
            frames.clear();
            for (int i = 0; i < 60; ++i) {
                const auto start = std::chrono::steady_clock::now();
                frame.Draw();
                frames.push_back(
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                        .count());
            }
            const double floor = FloorFrameMilliseconds();
            if (floor < 0) {
                state.SkipWithError("watersort-floor did not run (is it built?)");
                break;
            }
            gameMs.push_back(Median(frames));
            floorMs.push_back(floor);
            state.SetIterationTime(gameMs.back() / 1000);
        }
    }
    canvas.reset();
    engine::Log::SetStandardErrorEnabled(true);
    if (!gameMs.empty()) {
        const double game = Median(gameMs);
        const double floor = Median(floorMs);
        state.counters["game_ms"] = game;
        state.counters["floor_ms"] = floor;
        state.counters["x_floor"] = game / floor;
        state.SetLabel(
            fmt::format("offscreen frame 1080x1920, 14 bottles + UI page: game {:.2f} ms, floor {:.2f} ms, "
                        "{:.2f} x the floor",
                        game, floor, game / floor));
    }
}
BENCHMARK(BM_FrameBesideFloor1080x1920)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
