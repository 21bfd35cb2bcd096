// Start-up and memory of the real game, each beside the same figure for a bare SDL2 program that
// opens the same offscreen renderer and font and draws one frame: the floor no game can go below.
//
//   BM_ColdStartToFirstFrame   `watersort --headless --frames 1`, spawned fresh each time
//   BM_PeakMemoryTenLevels     `watersort --headless` playing levels 1 to 10 with the solver's moves
//
// The floor is this benchmark executable itself, started again with WATERSORT_STARTUP_FLOOR set:
// it then draws its frame before main() and exits, so it pays the same process start as any
// program linked against the same libraries.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ui/FontLocator.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
constexpr const char* kFloorVariable = "WATERSORT_STARTUP_FLOOR";

// ---- The floor program ----

int DrawOneBareFrame() {
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    TTF_Init();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    const auto& font = engine::FontLocator::GameFont();
    TTF_Font* ttf = font ? TTF_OpenFontIndex(font->path.c_str(), 30, font->faceIndex) : nullptr;
    int status = renderer && ttf ? 0 : 1;
    if (status == 0) {
        SDL_SetRenderDrawColor(renderer, 40, 60, 120, 255);
        SDL_RenderClear(renderer);
        SDL_Surface* text = TTF_RenderUTF8_Blended(ttf, "关卡 1", SDL_Color{255, 255, 255, 255});
        SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
        if (texture) {
            SDL_Rect where{200, 100, text->w, text->h};
            SDL_RenderCopy(renderer, texture, nullptr, &where);
            SDL_DestroyTexture(texture);
        }
        SDL_FreeSurface(text);
        SDL_RenderPresent(renderer);
    }
    if (ttf) {
        TTF_CloseFont(ttf);
    }
    if (renderer) {
        SDL_DestroyRenderer(renderer);
    }
    SDL_FreeSurface(surface);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return status;
}

// Runs before main() in the re-started executable only.
[[maybe_unused]] const bool kFloorRan = [] {
    if (std::getenv(kFloorVariable)) {
        std::fflush(stdout);
        std::_Exit(DrawOneBareFrame());
    }
    return false;
}();

// ---- Child processes ----

struct ChildRun {
    double seconds = 0;
    double peakResidentMiB = 0;
    int status = -1;
};

ChildRun Run(const std::vector<std::string>& arguments, bool asFloor) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        environment.emplace_back(*entry);
    }
    if (asFloor) {
        environment.push_back(std::string(kFloorVariable) + "=1");
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) {
        envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.peakResidentMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

std::string SelfPath() {
    return fs::read_symlink("/proc/self/exe").string();
}

fs::path BinaryDir() {
    return fs::path(WATERSORT_BINARY_DIR) / "bin";
}

fs::path FreshFolder(const std::string& name) {
    fs::path folder = fs::temp_directory_path() / fmt::format("watersort-bench-{}-{}", name, ::getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The script that plays levels 1 to 10 with the level generator's solutions.
bool WriteTenLevelScript(const fs::path& script) {
    std::ofstream out(script);
    out << "ads ready finish\nframes 170\n";
    const fs::path database = fs::path(WATERSORT_SOURCE_DIR) / "assets/Resources/PuzzleDatabase.json";
    for (int level = 0; level < 10; ++level) {
        const std::string command =
            fmt::format("'{}' solve '{}' --kind normal --level {}", (BinaryDir() / "levelgen").string(),
                        database.string(), level);
        FILE* solver = ::popen(command.c_str(), "r");
        if (!solver) {
            return false;
        }
        int from = 0;
        int to = 0;
        while (std::fscanf(solver, "%d %d", &from, &to) == 2) {
            out << "wait 2.5\ntap-bottle " << from << "\ntap-bottle " << to << "\n";
        }
        if (::pclose(solver) != 0) {
            return false;
        }
        out << "wait 4\nexpect /pages/Settle == true\nwait 2\nclick Settle/"
            << (level < 2 ? "middleNextLevelBtn" : "nextLevelBtn") << "\nwait 2\n";
    }
    out << "expect /record/CurLevelIndex == 10\n";
    return static_cast<bool>(out);
}

void Report(benchmark::State& state, const char* name, double game, double floor, const char* unit) {
    state.counters[fmt::format("game_{}", unit)] = game;
    state.counters[fmt::format("floor_{}", unit)] = floor;
    state.counters["x_floor"] = floor > 0 ? game / floor : 0;
    state.SetLabel(fmt::format("{}: game {:.1f} {}, floor {:.1f} {}, {:.2f} x the floor", name, game, unit,
                               floor, unit, floor > 0 ? game / floor : 0));
}

void BM_ColdStartToFirstFrame(benchmark::State& state) {
    const std::string game = (BinaryDir() / "watersort").string();
    const fs::path data = FreshFolder("start");
    double gameSeconds = 0;
    double floorSeconds = 0;
    int runs = 0;
    for (auto _ : state) {
        fs::remove_all(data / "data");
        const ChildRun started =
            Run({game, "--headless", "--frames", "1", "--data-dir", (data / "data").string()}, false);
        const ChildRun bare = Run({SelfPath()}, true);
        if (started.status != 0 || bare.status != 0) {
            state.SkipWithError("a child run failed (is watersort built?)");
            break;
        }
        gameSeconds += started.seconds;
        floorSeconds += bare.seconds;
        ++runs;
        state.SetIterationTime(started.seconds);
    }
    if (runs > 0) {
        Report(state, "cold start to the first frame", gameSeconds / runs * 1000, floorSeconds / runs * 1000,
               "ms");
    }
    fs::remove_all(data);
}
BENCHMARK(BM_ColdStartToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_PeakMemoryTenLevels(benchmark::State& state) {
    const fs::path folder = FreshFolder("memory");
    const fs::path script = folder / "ten_levels.txt";
    if (!WriteTenLevelScript(script)) {
        state.SkipWithError("levelgen could not solve the first ten levels (is it built?)");
        return;
    }
    const std::string game = (BinaryDir() / "watersort").string();
    for (auto _ : state) {
        fs::remove_all(folder / "data");
        const ChildRun played =
            Run({game, "--headless", "--data-dir", (folder / "data").string(), "--script", script.string()},
                false);
        const ChildRun bare = Run({SelfPath()}, true);
        if (played.status != 0 || bare.status != 0) {
            state.SkipWithError("the ten-level run or the floor failed");
            break;
        }
        state.SetIterationTime(played.seconds);
        Report(state, "peak resident memory over ten levels", played.peakResidentMiB, bare.peakResidentMiB,
               "MiB");
    }
    fs::remove_all(folder);
}
BENCHMARK(BM_PeakMemoryTenLevels)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
