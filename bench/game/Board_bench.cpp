// The board in its scene on the largest board: frames while pours run, and level changes.
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCounter.h"
#include "framework/core/Singleton.h"
#include "framework/record/RecordManager.h"
#include "game/board/BoardCatalogue.h"
#include "game/board/BoardHooks.h"
#include "game/board/BoardScene.h"
#include "game/board/BottleController.h"
#include "game/board/BottlesManager.h"
#include "game/board/model/PuzzleDatabase.h"
#include "platform/base/Log.h"
#include "platform/core/FrameSystems.h"
#include "platform/core/Prefab.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kPairs = 7;  // 14 bottles: the largest board, extra bottle included

// Bottle 2i gives one unit of colour i to bottle 2i + 1 and takes it back on the next round, so
// pours go on for ever without completing a bottle: both keep a base of another colour, and the
// giver's colour i comes as two layers of one unit, which a definition keeps apart.
game::LevelData PingPongBoard(int shift) {
    game::LevelData level;
    level.FullBottleCount = 2 * kPairs;
    level.EmptyBottleCount = 0;
    for (int i = 0; i < kPairs; ++i) {
        const int color = (i + shift) % 12;
        const int base = (i + shift + 5) % 12;
        level.BottleData.push_back(
            {{game::WaterLayer(1, color), game::WaterLayer(1, color), game::WaterLayer(2, base)}});
        level.BottleData.push_back({{game::WaterLayer(1, color), game::WaterLayer(2, (base + 1) % 12)}});
    }
    return level;
}

// The game scene's board with the shipped templates and database, tweens in the frame.
class BenchBoard {
public:
    BenchBoard() {
        engine::Log::SetStandardErrorEnabled(false);
        Reset();
        hooks_.database = game::PuzzleDatabase::Load();
        hooks_.curLevelIndex = 20;
        scoped_ = std::make_unique<game::ScopedBoardHooks>(hooks_);
        engine::Camera::SetScreenSize({540, 960});
        tweens_ = engine::FrameSystems::Add(engine::FramePhase::Frame, [] {
            engine::Tweens::Update(static_cast<float>(engine::Clock::DeltaTime()),
                                   static_cast<float>(engine::Clock::UnscaledDeltaTime()));
        });
        engine::Runtime::RegisterScene("BoardBench",
                                       [](engine::Scene& scene) { game::BoardScene::Build(scene); });
        engine::Runtime::LoadScene("BoardBench");
        game::BottlesManager::InitBottlePool(engine::Prefabs::Load(game::BoardScene::BottleTemplatePath));
        game::BottlesManager::InitSpoutPool(engine::Prefabs::Load(game::BoardScene::SpoutTemplatePath));
    }
    ~BenchBoard() {
        game::BottlesManager::ResetClassState();
        tweens_.Reset();
        Reset();
        scoped_.reset();
        engine::Log::SetStandardErrorEnabled(true);
    }

    void StartLevel(const game::LevelData& level) {
        hooks_.levelData = level;
        game::BottlesManager::InitBottles();
        Frames(static_cast<int>(0.7 / kFrame));
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Runtime::RunFrame(kFrame);
        }
    }
    static bool AllIdle() {
        for (const game::BottleController* bottle : game::BottlesManager::Bottles()) {
            if (bottle->State() != game::BottleState::Idle) {
                return false;
            }
        }
        return game::BottleController::ActiveBottleCount() == 0;
    }
    // Every pair pours, in turns one way and back, through the tap rule.
    void TapRound() {
        const auto& bottles = game::BottlesManager::Bottles();
        for (int i = 0; i < kPairs; ++i) {
            game::BottleController* giver = bottles[static_cast<std::size_t>(2 * i + (round_ % 2))];
            game::BottleController* receiver = bottles[static_cast<std::size_t>(2 * i + 1 - (round_ % 2))];
            game::BottlesManager::CheckHitBottle(*giver);
            game::BottlesManager::CheckHitBottle(*receiver);
        }
        ++round_;
    }

private:
    static void Reset() {
        engine::Tweens::KillAll();
        engine::Runtime::Shutdown();
        corvane::ResetSingletonsForTests();
        game::BoardCatalogue::ClearSprites();
    }

    game::StandaloneBoardHooks hooks_;
    std::unique_ptr<game::ScopedBoardHooks> scoped_;
    engine::FrameHook tweens_;
    int round_ = 0;
};

// One frame of the game scene's board while seven pours run at once on 14 bottles; a new round of
// taps starts (outside the measurement) whenever the board has come to rest.
void BM_BoardFrameDuringPours(benchmark::State& state) {
    BenchBoard scene;
    scene.StartLevel(PingPongBoard(0));
    // Four whole rounds first, so pools, tween slots and lists are warm.
    for (int warm = 0; warm < 4; ++warm) {
        scene.TapRound();
        while (!BenchBoard::AllIdle()) {
            BenchBoard::Frames(1);
        }
    }
    std::uint64_t frameAllocations = 0;
    std::uint64_t tapAllocations = 0;
    std::uint64_t rounds = 0;
    for (auto _ : state) {
        if (BenchBoard::AllIdle()) {
            state.PauseTiming();
            bench::AllocationScope taps;
            scene.TapRound();
            tapAllocations += taps.Allocations();
            ++rounds;
            state.ResumeTiming();
        }
        bench::AllocationScope frame;
        engine::Runtime::RunFrame(kFrame);
        frameAllocations += frame.Allocations();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(frameAllocations) / iterations);
    state.counters["tap_rounds"] = benchmark::Counter(static_cast<double>(rounds));
    state.counters["allocs_per_tap_round"] =
        benchmark::Counter(rounds ? static_cast<double>(tapAllocations) / static_cast<double>(rounds) : 0.0);
}
BENCHMARK(BM_BoardFrameDuringPours)->Unit(benchmark::kMicrosecond);

// A whole level change of the largest board: the slide out, the rebuild of 14 bottles from the
// pool, the camera fit and the slide in, from InitBottles until the board is at rest again.
void BM_BoardLevelChange(benchmark::State& state) {
    BenchBoard scene;
    const game::LevelData levels[2] = {PingPongBoard(0), PingPongBoard(3)};
    scene.StartLevel(levels[0]);
    scene.StartLevel(levels[1]);  // the first level change warms everything up
    std::uint64_t allocations = 0;
    int next = 0;
    for (auto _ : state) {
        bench::AllocationScope scope;
        scene.StartLevel(levels[next]);
        allocations += scope.Allocations();
        next = 1 - next;
    }
    state.counters["allocs_per_level_change"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BoardLevelChange)->Unit(benchmark::kMillisecond);

}  // namespace
