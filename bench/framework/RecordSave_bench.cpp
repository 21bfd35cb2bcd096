#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "framework/record/RecordManager.h"
#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"

namespace {

// One whole save of a well-filled record, flushed to disk, as the game does after every change.
void BM_RecordManagerSave(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "watersort-bench-record";
    std::filesystem::remove_all(folder);
    engine::DataFolder::Set(folder);
    engine::Log::SetStandardErrorEnabled(false);
    corvane::RecordManager::Init();
    auto& record = corvane::RecordManager::Data();
    for (int i = 0; i < 20; ++i) {
        record.UnlockBottle("Bottle" + std::to_string(i));
        record.UnlockBg("Background" + std::to_string(i));
        record.UnlockCap("Cap" + std::to_string(i));
    }
    int coins = 0;
    for (auto _ : state) {
        record.SetCoinCount(++coins % 99999);
        corvane::RecordManager::Save();
    }
    engine::Log::SetStandardErrorEnabled(true);
    std::filesystem::remove_all(folder);
}
// Repetitions come from --benchmark_repetitions (scripts/bench asks for them).
BENCHMARK(BM_RecordManagerSave)->Unit(benchmark::kMicrosecond);

}  // namespace
