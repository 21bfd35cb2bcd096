// Start-up and memory of the real game, each beside the same figure for the floor: the bare SDL2
// program watersort-floor (bench/floor), which opens the same offscreen renderer and font and
// draws one frame. Game and floor run alternately, and the figures are medians.
//
//   BM_ColdStartToFirstFrame      `watersort --headless --frames 1`, fresh data folder each time
//   BM_PeakMemoryTenLevels        `watersort --headless` playing levels 1 to 10 with the solver's moves
//   BM_PeakMemoryIdleMainPage     `watersort --headless --frames 600`: the main page standing idle
#include <benchmark/benchmark.h>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Run passes this to posix_spawn so that the child inherits the benchmark's environment; POSIX
// leaves the declaration to the program.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// ---- Child processes ----

struct ChildRun {
    // Wall time from the measurer's fork until the command has exited, so the process's shutdown
    // counts as well as its start.
    double seconds = 0;
    double peakResidentMiB = 0;
    // Stays -1 when the run could not be started or its report not read; callers take every value
    // but 0 as a failure.
    int status = -1;
};

fs::path BinaryDir() {
    return fs::path(WATERSORT_BINARY_DIR) / "bin";
}

// Runs the command through watersort-measured-run, which forks it from a small process: a child
// spawned from this binary directly would report this binary's own peak memory when that is larger.
ChildRun Run(const std::vector<std::string>& arguments) {
    // argv only borrows the characters of measurer and of the caller's strings, which outlive the
    // spawn; the casts are there because posix_spawn wants char* elements.
    const std::string measurer = (BinaryDir() / "watersort-measured-run").string();
    std::vector<char*> argv{const_cast<char*>(measurer.c_str())};
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    ChildRun run;
    int report[2];
    if (::pipe(report) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the pipe's write end becomes standard output, where the measurer prints its one
    // line.
    posix_spawn_file_actions_adddup2(&actions, report[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, report[0]);
    pid_t child = 0;
    const bool started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(report[1]);
    // The parent's own write end is closed by now. While it stayed open, fscanf would never see
    // end of file from a measurer that died without printing, and the benchmark would hang.
    if (started) {
        FILE* line = ::fdopen(report[0], "r");
        long peakKiB = 0;
        const bool read = line && std::fscanf(line, "%ld %lf %d", &peakKiB, &run.seconds, &run.status) == 3;
        // fclose also closes the descriptor that fdopen took over, so report[0] is closed by hand
        // only where there is no stream.
        if (line) {
            std::fclose(line);
        } else {
            ::close(report[0]);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // This judges the measurer, not the command. A command that cannot be executed still gives
        // a readable line and a measurer exit of 0, and its 127 stays in run.status.
        if (!read || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            run.status = -1;
        }
        // The measurer passes on ru_maxrss, which Linux counts in KiB: 51200 becomes 50.0 MiB.
        run.peakResidentMiB = static_cast<double>(peakKiB) / 1024.0;
    } else {
        ::close(report[0]);
    }
    return run;
}

std::string FloorPath() {
    return (BinaryDir() / "watersort-floor").string();
}

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: of 10 runs the sixth smallest, of 11 the true middle. Empty input, as when the first run
// fails, gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// The process id keeps benchmarks running at the same time apart, and remove_all clears what an
// earlier process with the same id may have left.
fs::path FreshFolder(const std::string& name) {
    fs::path folder = fs::temp_directory_path() / fmt::format("watersort-bench-{}-{}", name, ::getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// The script that plays levels 1 to 10 with the level generator's solutions, declining the
// normal-challenge offer that opens on reaching a level that unlocks one and the rating dialog.
bool WriteTenLevelScript(const fs::path& script) {
    std::ofstream out(script);
    out << "ads ready finish\nframes 170\n";
    const fs::path database = fs::path(WATERSORT_SOURCE_DIR) / "assets/Resources/PuzzleDatabase.json";
    std::vector<int> offerLevels;
    // A missing database ends here too: parsing the unopened stream throws, just as malformed JSON
    // or an absent key does.
    try {
        std::ifstream in(database);
        nlohmann::json::parse(in).at("normalChallengeUnlockLevels").get_to(offerLevels);
    } catch (const std::exception&) {
        return false;
    }
    for (int level = 0; level < 10; ++level) {
        // The offer list is compared with the level counted from 1, while levelgen below gets the
        // loop's index from 0: the first pass looks for 1 in the list and solves --level 0.
        if (std::find(offerLevels.begin(), offerLevels.end(), level + 1) != offerLevels.end()) {
            out << "wait 1\nexpect /pages/FirstNormalChallenge == true\nclick "
                   "FirstNormalChallenge/closeBtn\nwait 1\n";
        }
        const std::string command =
            fmt::format("'{}' solve '{}' --kind normal --level {}", (BinaryDir() / "levelgen").string(),
                        database.string(), level);
        // popen goes through a shell, hence the single quotes that keep a path with spaces in one
        // piece.
        FILE* solver = ::popen(command.c_str(), "r");
        if (!solver) {
            return false;
        }
        int from = 0;
        int to = 0;
        // Each pair is one move, source bottle then target bottle. The loop ends at the first text
        // that is not two numbers, normally the end of the output.
        while (std::fscanf(solver, "%d %d", &from, &to) == 2) {
            out << "wait 2.5\ntap-bottle " << from << "\ntap-bottle " << to << "\n";
        }
        // Only the exit status tells a finished solution from a solver that stopped early, since
        // both simply end the loop above.
        if (::pclose(solver) != 0) {
            return false;
        }
        out << "wait 4\nexpect /pages/Settle == true\nwait 2\n";
        // Level 6 asks for a rating; the player closes the dialog.
        if (level == 5) {
            out << "expect /app/rateDialogOpen == true\nclick RateCanvas/closeBtn\n";
        }
        // The first two levels, indices 0 and 1, are left through a different button from the
        // later ones.
        out << "click Settle/" << (level < 2 ? "middleNextLevelBtn" : "nextLevelBtn") << "\nwait 2\n";
    }
    // Ten advances from index 0 must end at 10, so a run that went astray does not pass for a full
    // one.
    out << "expect /record/CurLevelIndex == 10\n";
    // A stream that failed to open or to write keeps its error state, so one test at the end
    // covers the lines above.
    return static_cast<bool>(out);
}

// Publishes both medians and their ratio as counters and repeats them in the label: game 120 and
// floor 40 give x_floor 3. A floor of 0, the median of no runs, gives a ratio of 0 instead of a
// division by zero.
void Report(benchmark::State& state, const char* name, double game, double floor, const char* unit) {
    state.counters[fmt::format("game_{}", unit)] = game;
    state.counters[fmt::format("floor_{}", unit)] = floor;
    state.counters["x_floor"] = floor > 0 ? game / floor : 0;
    state.SetLabel(fmt::format("{}: game {:.1f} {}, floor {:.1f} {}, {:.2f} x the floor", name, game, unit,
                               floor, unit, floor > 0 ? game / floor : 0));
}

// Each iteration runs the game and then the floor, so slow drifts in the machine's load touch both
// series alike.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    const std::string game = (BinaryDir() / "watersort").string();
    const fs::path data = FreshFolder("start");
    std::vector<double> gameMs;
    std::vector<double> floorMs;
    for (auto _ : state) {
        // Only the subfolder goes, so the game starts without the data of the iteration before.
        fs::remove_all(data / "data");
        const ChildRun started =
            Run({game, "--headless", "--frames", "1", "--data-dir", (data / "data").string()});
        const ChildRun bare = Run({FloorPath()});
        // SkipWithError does not leave a range-for loop by itself, hence the break; the failed
        // pair never reaches the medians.
        if (started.status != 0 || bare.status != 0) {
            state.SkipWithError("a child run failed (are watersort and watersort-floor built?)");
            break;
        }
        gameMs.push_back(started.seconds * 1000);
        floorMs.push_back(bare.seconds * 1000);
        // Only the game's time becomes the benchmark's time; the floor's shows in the counters and
        // the label.
        state.SetIterationTime(started.seconds);
    }
    Report(state, "cold start to the first frame", Median(gameMs), Median(floorMs), "ms");
    fs::remove_all(data);
}
// The count is fixed because every iteration starts two processes, and an odd one gives a true
// middle value.
BENCHMARK(BM_ColdStartToFirstFrame)->UseManualTime()->Iterations(11)->Unit(benchmark::kMillisecond);

// Peak resident memory of a game run beside the floor's, alternately, medians of the runs.
void PeakMemoryBeside(benchmark::State& state, const char* name,
                      const std::vector<std::string>& gameArguments, const fs::path& data) {
    std::vector<double> gameMiB;
    std::vector<double> floorMiB;
    for (auto _ : state) {
        // Must be the same folder as the --data-dir in gameArguments, or a later run would start
        // from what the earlier one saved.
        fs::remove_all(data);
        const ChildRun played = Run(gameArguments);
        const ChildRun bare = Run({FloorPath()});
        if (played.status != 0 || bare.status != 0) {
            state.SkipWithError("the game's run or the floor failed");
            break;
        }
        state.SetIterationTime(played.seconds);
        gameMiB.push_back(played.peakResidentMiB);
        floorMiB.push_back(bare.peakResidentMiB);
    }
    Report(state, name, Median(gameMiB), Median(floorMiB), "MiB");
}

// Solves the levels once, before the timed loop, and replays the same script in every iteration.
void BM_PeakMemoryTenLevels(benchmark::State& state) {
    const fs::path folder = FreshFolder("memory");
    const fs::path script = folder / "ten_levels.txt";
    if (!WriteTenLevelScript(script)) {
        state.SkipWithError("levelgen could not solve the first ten levels (is it built?)");
        return;
    }
    const std::string game = (BinaryDir() / "watersort").string();
    // The script lies beside the data folder, not in it, because PeakMemoryBeside deletes that
    // folder before each run.
    PeakMemoryBeside(
        state, "peak resident memory over ten levels",
        {game, "--headless", "--data-dir", (folder / "data").string(), "--script", script.string()},
        folder / "data");
    fs::remove_all(folder);
}
// The reported time is the length of the game's run; the memory figures appear only as counters
// and in the label.
BENCHMARK(BM_PeakMemoryTenLevels)->UseManualTime()->Iterations(10)->Unit(benchmark::kSecond);

// Needs no script: the frame limit ends the run, and without input the peak covers start-up and
// the standing page.
void BM_PeakMemoryIdleMainPage(benchmark::State& state) {
    const fs::path folder = FreshFolder("idle");
    const std::string game = (BinaryDir() / "watersort").string();
    PeakMemoryBeside(state, "peak resident memory over 600 idle frames",
                     {game, "--headless", "--frames", "600", "--data-dir", (folder / "data").string()},
                     folder / "data");
    fs::remove_all(folder);
}
BENCHMARK(BM_PeakMemoryIdleMainPage)->UseManualTime()->Iterations(10)->Unit(benchmark::kSecond);

}  // namespace
