/*
 * Tests how LocalNotifications works on the desktop: Schedule gives out ids and keeps the
 * notifications in a file in the data folder, ShowDue shows those whose time has come, and a new
 * run reads the rest back. Time comes from DeviceClock, which the tests set by hand, so nothing
 * has to wait. What was shown or missed is read from the Info lines of the log.
 */
#include "platform/notify/LocalNotifications.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/base/DataFolder.h"
#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/time/DeviceClock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The desktop keeps what the system would: a file in the data folder. Each test has a folder of
// its own; pointing the data folder elsewhere and back reads the file again, as a new run would.
class DesktopNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(::testing::TempDir()) / ("notify_" + std::string(info->name()));
        // A file left by an earlier run of the same test would otherwise be read as pending
        // notifications.
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "run");
        fs::create_directories(folder_ / "elsewhere");
        DeviceClock::Set(*LocalDateTime::Parse("2026-12-25 10:30:00"));
        // The folder has to be set before the calls below, which change what is stored in it.
        UseFolder("run");
        // Also starts the ids again at 1, which the tests count on.
        LocalNotifications::CancelAll();
        NotificationChannel channel;
        channel.id = "channel_id";
        channel.name = "Default Channel";
        // Schedule refuses a channel that was not registered, so this comes before any test body.
        LocalNotifications::RegisterChannel(channel);
    }
    void TearDown() override {
        Runtime::Shutdown();
        // The clock is shared by the process, so the fixed time must not reach later tests.
        DeviceClock::Unset();
    }

    void UseFolder(const char* name) { DataFolder::Set(folder_ / name); }
    // As if the game started again on the same data folder.
    void Restart() {
        UseFolder("elsewhere");
        // The list itself is not wanted. The call makes the other folder take effect; without it
        // the two switches would cancel out and the file would not be read again.
        LocalNotifications::Pending();
        UseFolder("run");
    }
    // The time must be one that Parse accepts, since its result is dereferenced unchecked. The
    // text follows from the title, so a log line can be predicted from the title alone.
    static LocalNotification At(const char* when, const char* title) {
        return LocalNotification{"channel_id", title, "text of " + std::string(title),
                                 *LocalDateTime::Parse(when), 1};
    }
    static std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const auto& pending : LocalNotifications::Pending()) {
            titles.push_back(pending.notification.title);
        }
        return titles;
    }

    fs::path folder_;
    // Declared before log_, whose callback writes to it. The capture also sees what SetUp logs, so
    // tests clear it before they count.
    std::vector<std::string> infos_;
    ScopedLogSubscription log_{[this](LogLevel level, std::string_view message) {
        if (level == LogLevel::Info) {
            infos_.emplace_back(message);
        }
    }};
};

TEST_F(DesktopNotificationsTest, PendingNotificationsOutlastTheRunInTheDataFolder) {
    EXPECT_EQ(LocalNotifications::Schedule(At("2026-12-25 11:00:00", "morning")), 1);
    EXPECT_EQ(LocalNotifications::Schedule(At("2026-12-25 18:00:00", "evening")), 2);
    EXPECT_TRUE(fs::exists(folder_ / "run" / "notifications.json"));
    Restart();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"morning", "evening"}));
    ASSERT_TRUE(LocalNotifications::Channel("channel_id"));
    EXPECT_EQ(LocalNotifications::Channel("channel_id")->name, "Default Channel");
    // The ids go on from 2 to 3 across the restart and are not given out again.
    EXPECT_EQ(LocalNotifications::Schedule(At("2026-12-26 11:00:00", "next")), 3);

    // Cancelling empties the list and starts the ids again.
    LocalNotifications::CancelAll();
    // Restarting shows that the emptied list was saved too, and not just cleared in memory.
    Restart();
    EXPECT_TRUE(Titles().empty());
    EXPECT_EQ(LocalNotifications::Schedule(At("2026-12-26 11:00:00", "again")), 1);
}

TEST_F(DesktopNotificationsTest, ADueNotificationIsShownOnceAndLeavesThePendingList) {
    LocalNotifications::Schedule(At("2026-12-25 10:30:02", "soon"));
    LocalNotifications::Schedule(At("2026-12-25 18:00:00", "later"));
    // Two seconds early, so nothing is shown and both stay pending.
    LocalNotifications::ShowDue();
    EXPECT_EQ(Titles().size(), 2u);

    // Exactly the scheduled second, which already counts as due.
    DeviceClock::Set(*LocalDateTime::Parse("2026-12-25 10:30:02"));
    infos_.clear();
    LocalNotifications::ShowDue();
    // The second call finds nothing left to show, which is why one line is expected below.
    LocalNotifications::ShowDue();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"later"}));
    ASSERT_EQ(infos_.size(), 1u);
    EXPECT_NE(infos_[0].find("[Notifications] shown #1 on channel_id: soon | text of soon"),
              std::string::npos)
        << infos_[0];
    // The removal has to be in the file as well, or the notification would return with the next
    // run.
    Restart();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"later"}));
}

TEST_F(DesktopNotificationsTest, WhatFellDueWhileClosedIsLoggedNotShownAndABrokenFileIsSetAside) {
    LocalNotifications::Schedule(At("2026-12-25 11:00:00", "missed"));
    LocalNotifications::Schedule(At("2026-12-26 11:00:00", "tomorrow"));
    // The clock passes 11:00 without a ShowDue, as if the game had been closed by then.
    DeviceClock::Set(*LocalDateTime::Parse("2026-12-25 12:00:00"));
    infos_.clear();
    Restart();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"tomorrow"}));
    ASSERT_FALSE(infos_.empty());
    EXPECT_NE(infos_.back().find("due while the game was closed: #1 missed"), std::string::npos)
        << infos_.back();

    // Replaces the whole file, and the temporary stream closes at the end of the statement, before
    // Restart reads it.
    std::ofstream(folder_ / "run" / "notifications.json") << "{ not json";
    Restart();
    // A file that cannot be parsed leads to an empty list.
    EXPECT_TRUE(Titles().empty());
    // Ids start at 1, so 0 tells the caller that nothing was scheduled.
    EXPECT_EQ(LocalNotifications::Schedule(LocalNotification{"no_such_channel", "t", "x", {}, 1}), 0);
}

}  // namespace
}  // namespace engine
