/*
 * Measures the time and heap allocations of one tween update with 300 and with 1000 tweens
 * running. The tweens read and write the fields of plain structs through pairs of get and set
 * lambdas, and they loop forever, so the load stays the same however long the benchmark runs. One
 * update outside the timed loop gets the start-up work out of the way. The tween library keeps its
 * state globally, so the benchmark clears it before and after.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/tween/Tweens.h"

namespace {

struct Mover {
    glm::vec3 position{0.0f};
    glm::vec3 scale{1.0f};
    float opacity = 1.0f;
};

// The lambdas hold a reference to the mover, so it must stay at the same address for as long as a
// tween uses them.
engine::Vec3Access PositionOf(Mover& mover) {
    return {[&mover] { return mover.position; }, [&mover](const glm::vec3& v) { mover.position = v; }};
}
engine::Vec3Access ScaleOf(Mover& mover) {
    return {[&mover] { return mover.scale; }, [&mover](const glm::vec3& v) { mover.scale = v; }};
}
engine::FloatAccess OpacityOf(Mover& mover) {
    return {[&mover] { return mover.opacity; }, [&mover](float v) { mover.opacity = v; }};
}

// One frame of the tween library with `count` tweens running: endless yoyo moves, pulses and
// fades (the game's button and hand pulses), and every tenth a looping two-step sequence.
void BM_TweenUpdate(benchmark::State& state) {
    using engine::LoopStyle;
    using engine::Tweens;
    Tweens::KillAll();
    const int count = static_cast<int>(state.range(0));
    // Sized once and not resized afterwards: a reallocation would leave the tweens' references
    // dangling.
    std::vector<Mover> movers(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Mover& mover = movers[static_cast<std::size_t>(i)];
        const auto target = engine::TweenTarget::Untracked(&mover);
        // Durations run from 0.5 s (i = 0) to 0.99 s (i = 49) and start over at i = 50, so the
        // loops don't all turn at the same update.
        const float seconds = 0.5f + 0.01f * static_cast<float>(i % 50);
        // Of every ten movers one gets the sequence, three a scale, two a fade and four a move:
        // 30, 90, 60 and 120 at a count of 300.
        switch (i % 10) {
            case 0:
                Tweens::Sequence(target)
                    .Then(Tweens::MoveTo(target, PositionOf(mover), {1.0f, 2.0f, 0.0f}, seconds))
                    .Then(Tweens::ScaleTo(target, ScaleOf(mover), 1.2f, seconds)
                              .WithEase(engine::Ease::OutBounce))
                    .Call([] {})
                    .WithLoops(engine::kLoopForever, LoopStyle::Restart);
                break;
            case 1:
            case 2:
            case 3:
                Tweens::ScaleTo(target, ScaleOf(mover), 1.4f, seconds)
                    .WithLoops(engine::kLoopForever, LoopStyle::Yoyo);
                break;
            case 4:
            case 5:
                Tweens::FadeTo(target, OpacityOf(mover), 0.0f, seconds)
                    .WithLoops(engine::kLoopForever, LoopStyle::Yoyo)
                    .WithClock(engine::TweenClock::Unscaled);
                break;
            default:
                Tweens::MoveXTo(target, PositionOf(mover), 3.0f, seconds)
                    .WithEase(engine::Ease::InOutQuad)
                    .WithLoops(engine::kLoopForever, LoopStyle::Yoyo);
                break;
        }
    }
    Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);  // every tween has begun and taken its start value
    // Read after the first update, so pool_growth shows only what the timed loop added.
    const int poolBefore = Tweens::PoolSize();
    std::uint64_t allocations = 0;
    std::uint64_t updates = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
        allocations += scope.Allocations();
        ++updates;
        benchmark::DoNotOptimize(movers.data());
    }
    state.counters["allocs_per_update"] = static_cast<double>(allocations) / static_cast<double>(updates);
    state.counters["running"] = Tweens::ActiveCount();
    state.counters["pool_growth"] = Tweens::PoolSize() - poolBefore;
    // The tweens must go before movers is destroyed at the end of the function, since their
    // lambdas point into it.
    Tweens::KillAll();
}
BENCHMARK(BM_TweenUpdate)->Arg(300)->Arg(1000);

}  // namespace
