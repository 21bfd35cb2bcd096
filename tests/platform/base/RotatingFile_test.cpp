/*
 * Exercises a log file with a size limit, which sets its content aside as a single older file when
 * the next append would pass that limit. Each test writes into an emptied folder of its own and
 * then compares the current and the older file. The last test takes the same path through Log,
 * whose settings are shared and so are put back at the end.
 */
#include "platform/base/RotatingFile.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Reads in binary so that line ends compare byte for byte; a file that cannot be opened gives an
// empty string.
std::string Content(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class RotatingFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = testsupport::UniqueTempFolder("rotating_file") /
                  ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    fs::path folder_;
};

// Lines of 10 bytes under a 25-byte limit: two fit, the third starts a new file, and only the
// file just before the current one is kept.
TEST_F(RotatingFileTest, KeepsTheLatestLinesAndOneOlderFileWithinTheLimit) {
    const fs::path path = folder_ / "journal.txt";
    const fs::path older = RotatingFile::OlderPath(path);
    EXPECT_EQ(older, folder_ / "journal.txt.1");
    RotatingFile file(path, 25);
    ASSERT_TRUE(file.IsOpen());
    for (int line = 0; line < 7; ++line) {
        ASSERT_TRUE(file.Append("line " + std::to_string(line) + "...\n"));
        EXPECT_LE(fs::file_size(path), 25u);
    }
    EXPECT_EQ(Content(path), "line 6...\n");
    EXPECT_EQ(Content(older), "line 4...\nline 5...\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 2);
}

// The log is opened afresh by every run: what earlier runs left counts towards the limit.
TEST_F(RotatingFileTest, AReopenedFileCountsWhatItHoldsAlready) {
    const fs::path path = folder_ / "journal.txt";
    std::ofstream(path, std::ios::binary) << std::string(20, 'x');
    RotatingFile file(path, 25);
    // 20 bytes are there and 9 more would make 29, over the limit of 25, so the old content moves
    // aside first.
    ASSERT_TRUE(file.Append("next run\n"));
    EXPECT_EQ(Content(path), "next run\n");
    EXPECT_EQ(Content(RotatingFile::OlderPath(path)), std::string(20, 'x'));
}

TEST_F(RotatingFileTest, AnAppendLongerThanTheLimitLandsWholeInAFileOfItsOwn) {
    const fs::path path = folder_ / "journal.txt";
    RotatingFile file(path, 8);
    ASSERT_TRUE(file.Append("short\n"));
    const std::string longLine(30, 'y');
    // 30 bytes exceed the limit of 8 even in an empty file; the line is neither split nor refused.
    ASSERT_TRUE(file.Append(longLine));
    EXPECT_EQ(Content(path), longLine);
    EXPECT_EQ(Content(RotatingFile::OlderPath(path)), "short\n");
}

TEST_F(RotatingFileTest, AFileThatCannotBeOpenedTakesNothing) {
    RotatingFile file(folder_ / "missing folder" / "journal.txt");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_FALSE(file.Append("lost\n"));
}

TEST_F(RotatingFileTest, TheLogFileRotates) {
    const fs::path path = folder_ / "game.log";
    Log::SetStandardErrorEnabled(false);
    ASSERT_TRUE(Log::OpenFile(path, 64));
    // Twenty messages of at least 17 bytes each come to far more than 64 bytes, so the file has to
    // rotate several times.
    for (int i = 0; i < 20; ++i) {
        Log::Infof("message {}", i);
    }
    Log::CloseFile();
    Log::SetStandardErrorEnabled(true);
    EXPECT_LE(fs::file_size(path), 64u);
    EXPECT_LE(fs::file_size(RotatingFile::OlderPath(path)), 64u);
    EXPECT_TRUE(Content(path).ends_with("[Info] message 19\n")) << Content(path);
}

}  // namespace
}  // namespace engine
