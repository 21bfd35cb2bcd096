/*
 * Measures one broadcast of an int to eight listeners registered under the same event name.
 */
#include <benchmark/benchmark.h>

#include "framework/core/Messenger.h"

namespace {

struct Listener {
    int sum = 0;
    void OnValue(int value) { sum += value; }
};

void BM_MessengerBroadcastTo8Listeners(benchmark::State& state) {
    Listener listeners[8];
    for (auto& listener : listeners) {
        corvane::Messenger<int>::AddListener("OnBenchCoinUpdate", &listener, &Listener::OnValue);
    }
    int value = 0;
    for (auto _ : state) {
        corvane::Messenger<int>::Broadcast("OnBenchCoinUpdate", ++value);
    }
    benchmark::DoNotOptimize(listeners[7].sum);
    // The listeners were registered by address and live on this stack frame, so they are removed
    // before the function returns.
    for (auto& listener : listeners) {
        corvane::Messenger<int>::RemoveListener("OnBenchCoinUpdate", &listener, &Listener::OnValue);
    }
}
BENCHMARK(BM_MessengerBroadcastTo8Listeners);

}  // namespace
