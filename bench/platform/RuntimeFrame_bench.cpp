#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace {

// Two typical per-frame behaviours: one that moves its object a little, one that counts down.
class Drifter : public engine::Component {
protected:
    void OnFrame() override {
        auto position = GetTransform().LocalPosition();
        position.x += 0.001f;
        GetTransform().SetLocalPosition(position);
    }
};

class Countdown : public engine::Component {
public:
    float remaining = 1e9f;

protected:
    void OnFrame() override { remaining -= 1.0f / 60.0f; }
};

// An otherwise empty frame of a scene with 1000 objects carrying two components each.
void BM_RuntimeFrame1000Objects(benchmark::State& state) {
    engine::Runtime::Shutdown();
    for (int i = 0; i < 1000; ++i) {
        engine::SceneObject& object = engine::SceneObject::Create("object");
        object.AddComponent<Drifter>();
        object.AddComponent<Countdown>();
    }
    // The first frames start the components; measure the steady state after them.
    for (int i = 0; i < 3; ++i) {
        engine::Runtime::RunFrame(1.0 / 60);
    }
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        engine::Runtime::RunFrame(1.0 / 60);
        allocations += scope.Allocations();
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    engine::Runtime::Shutdown();
}
BENCHMARK(BM_RuntimeFrame1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace
