// Counts heap allocations made by this test program, to show that running tweens allocate nothing.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "TweenTestBody.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
// Not inlined: GCC at -Os inlines them into gtest's `delete` of a test it made with `new`, and
// then takes the free() for one on memory of another allocator (-Wmismatched-new-delete).
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using engine::Tweens;

TEST_F(TweenTest, RunningAndRecyclingTweensAllocatesNothingOnceWarm) {
    std::vector<Body> bodies(300);
    auto startAll = [&] {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            if (i % 3 == 0) {
                Tweens::Sequence()
                    .Then(Tweens::MoveTo(bodies[i], {1.0f, 2.0f, 0.0f}, 0.5f))
                    .Call([] {})
                    .Then(Tweens::ScaleTo(bodies[i], 1.2f, 0.5f));
            } else {
                Tweens::RotateTo(bodies[i], {0.0f, 0.0f, 90.0f}, 1.0f)
                    .WithLoops(engine::kLoopForever, engine::LoopStyle::Yoyo);
            }
        }
    };
    startAll();
    Run(2.0f, 4);
    Tweens::KillAll();
    startAll();  // the second round fills recycled slots

    const long before = allocations.load();
    for (int frame = 0; frame < 120; ++frame) {
        Tweens::Update(1.0f / 60.0f, 1.0f / 60.0f);
    }
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 200);  // the sequences finished and were recycled
}

}  // namespace
