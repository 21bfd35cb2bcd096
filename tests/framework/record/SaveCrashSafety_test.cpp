#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>

#include <algorithm>

#include "framework/record/IOUtils.h"
#include "framework/record/RecordManager.h"
#include "tests/framework/record/RecordFixture.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// Save number n: every member follows from n, so a torn or mixed file cannot pass for one.
void Fill(RecordData& record, int n) {
    record = RecordData();
    record.totalADNum = n;
    record.loginDayNum = n + 1;
    record.LeftTime = static_cast<float>(n) / 8.0f;
    record.offLineTime = std::int64_t{n} * 1000003;
    record.SetCoinCount(n % 99999);
    record.SetCurLevelIndex(n);
    for (int i = 0; i < n % 40; ++i) {
        record.UnlockBottle("Bottle" + std::to_string(i));
    }
    record.NormalChallengeRewardGet()[static_cast<std::size_t>(n % 15)] = true;
}

int NumberOf(const RecordData& record) {
    if (record == RecordData()) {
        return 0;  // killed before the first save finished
    }
    RecordData expected;
    Fill(expected, record.totalADNum);
    return expected == record ? record.totalADNum : -1;
}

using SaveCrashSafetyTest = testing_support::RecordFixture;

// A child saves records 1, 2, 3 ... and reports each finished save through a pipe; once it has
// started saving it is killed at a random moment. The file must then load as the last reported record or the
// one after it.
TEST_F(SaveCrashSafetyTest, AKilledSaveLeavesTheOldOrTheNewRecord) {
    engine::Log::SetStandardErrorEnabled(false);
    // Kills land anywhere in a window of about three saves, whatever a save costs in this build.
    RecordManager::Init();
    const auto started = std::chrono::steady_clock::now();
    for (int n = 1; n <= 20; ++n) {
        Fill(RecordManager::Data(), n);
        RecordManager::Save();
    }
    const auto perSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started) /
        20;
    const auto window = static_cast<useconds_t>(std::max<std::int64_t>(200, 3 * perSave.count()));
    std::filesystem::remove_all(SaveFolder());

    std::mt19937 random(20240229);
    constexpr int Kills = 220;
    int loadedAhead = 0;
    int next = 1;
    for (int round = 0; round < Kills; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RecordManager::Init();
            const int ready = 0;
            if (write(fds[1], &ready, sizeof ready) != sizeof ready) {
                _exit(3);
            }
            for (int n = next;; ++n) {
                Fill(RecordManager::Data(), n);
                RecordManager::Save();
                if (write(fds[1], &n, sizeof n) != sizeof n) {
                    _exit(3);
                }
            }
        }
        close(fds[1]);
        int ready = -1;
        ASSERT_EQ(read(fds[0], &ready, sizeof ready),
                  static_cast<ssize_t>(sizeof ready));  // saving starts now
        usleep(std::uniform_int_distribution<useconds_t>(0, window)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own";

        int lastDone = next - 1;
        for (int n; read(fds[0], &n, sizeof n) == sizeof n;) {
            lastDone = n;
        }
        close(fds[0]);

        RecordManager::Init();
        const int loaded = NumberOf(RecordManager::Data());
        ASSERT_TRUE(loaded == lastDone || loaded == lastDone + 1)
            << "round " << round << ": loaded " << loaded << ", last finished save " << lastDone;
        ASSERT_TRUE(FilesStartingWith("SaveData.sav.unreadable-").empty()) << "round " << round;
        loadedAhead += loaded == lastDone + 1 ? 1 : 0;
        next = std::max(loaded, lastDone) + 1;
    }
    engine::Log::SetStandardErrorEnabled(true);
    // Most rounds must have finished saves for the kills to have met saves in every phase.
    EXPECT_GT(next, Kills / 2);
    RecordProperty("kills_that_caught_a_finished_but_unreported_save", loadedAhead);
}

}  // namespace
}  // namespace corvane
