/*
 * Runs NotificationsManager against a config asset and a device clock set by hand, then reads back
 * what is pending in LocalNotifications. The fixture writes the asset, a test sets the clock and
 * calls Init, and some tests go on to send pause and focus changes through Runtime. The clock has
 * to be set before Init or the return of focus, since fire times are worked out from it at that
 * moment. StartRun plays a new start of the game; the pending notifications outlive it, and the
 * tests with a second run build on that.
 */
#include "framework/notify/NotificationsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/notify/AndroidNotificationSender.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/loc/Loc.h"
#include "platform/notify/LocalNotifications.h"
#include "platform/time/DeviceClock.h"
#include "tests/framework/core/FrameworkFixture.h"

namespace corvane {
namespace {

using engine::LocalDateTime;
using engine::LocalNotifications;

class NotificationsTest : public corvanetest::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Two items, so that each reminder can have a text of its own; the last test writes other
        // lists over this one.
        WriteItems({{"Morning", "Come and pour"}, {"Evening", "Sort before bed"}});
        WriteAsset("Localization",
                   {{"languages", {"Chinese", "English"}},
                    {"terms", {{"idt_Only", {{"Chinese", "只有一条"}, {"English", "The only one"}}}}}});
        // Comes after the asset is written, so that the table with idt_Only is the one in use.
        engine::Loc::Reload();
    }
    void TearDown() override {
        // The clock is shared by the whole process: left set, it would carry this test's date into
        // the next one.
        engine::DeviceClock::Unset();
        FrameworkTest::TearDown();
    }

    void WriteItems(const std::vector<std::pair<std::string, std::string>>& items) const {
        // Made an array from the start, so that no items are written as [] and not as null.
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& [title, desc] : items) {
            // A list of pairs whose first parts are strings becomes a JSON object here, not an
            // array of arrays.
            list.push_back({{"Title", title}, {"Desc", desc}});
        }
        WriteAsset("TobrinAndroid/NotificationsConfig", {{"NotificationItems", list}});
    }

    // Keeps the order of the pending list, so a comparison with expected times checks the order as
    // well.
    static std::vector<std::string> FireTimes() {
        std::vector<std::string> times;
        for (const auto& pending : LocalNotifications::Pending()) {
            times.push_back(pending.notification.fireTime.ToString());
        }
        return times;
    }
};

// The clock at the start and the two fire times expected from it.
struct StartCase {
    const char* now;
    const char* morning;
    const char* evening;
};

// A reminder goes to today only if its hour is strictly later than now. At 10:30 both are still
// ahead; at 19:00 both move to the next day; at 18:00 on 31 December both land on 1 January, so
// month and year have to roll over too.
TEST_F(NotificationsTest, BothRemindersGoToTheNextElevenAndSixOClock) {
    const StartCase cases[] = {
        {"2026-12-25 10:30:00", "2026-12-25 11:00:00", "2026-12-25 18:00:00"},
        {"2026-12-25 19:00:00", "2026-12-26 11:00:00", "2026-12-26 18:00:00"},
        // Exactly on the hour is not later than now: that one waits for tomorrow.
        {"2026-12-25 11:00:00", "2026-12-26 11:00:00", "2026-12-25 18:00:00"},
        {"2026-12-31 18:00:00", "2027-01-01 11:00:00", "2027-01-01 18:00:00"},
    };
    for (const StartCase& c : cases) {
        // Makes each case a start of its own, so that Init schedules afresh from the new clock.
        StartRun();
        engine::DeviceClock::Set(*LocalDateTime::Parse(c.now));
        NotificationsManager::Init();
        EXPECT_EQ(FireTimes(), (std::vector<std::string>{c.morning, c.evening})) << "started at " << c.now;
        const auto pending = LocalNotifications::Pending();
        // Stops here if the count is wrong, because the lines below index both entries.
        ASSERT_EQ(pending.size(), 2u);
        EXPECT_EQ(pending[0].notification.badgeNumber, 1);
        EXPECT_EQ(pending[1].notification.badgeNumber, 2);
        EXPECT_EQ(pending[0].notification.channelId, "channel_id");
    }
}

// The second Init has to cancel the first one's two notifications before it sends its own; without
// that, four would be pending.
TEST_F(NotificationsTest, EveryStartCancelsThePreviousRunsNotificationsAndDeclaresTheChannel) {
    engine::DeviceClock::Set(*LocalDateTime::Parse("2026-12-25 09:00:00"));
    NotificationsManager::Init();
    StartRun();
    NotificationsManager::Init();
    EXPECT_EQ(LocalNotifications::Pending().size(), 2u);
    const auto channel = LocalNotifications::Channel("channel_id");
    ASSERT_TRUE(channel);
    EXPECT_EQ(channel->name, "Default Channel");
    EXPECT_EQ(channel->description, "Generic notifications");
    EXPECT_EQ(channel->importance, engine::NotificationImportance::High);
    EXPECT_TRUE(channel->showBadge);
    EXPECT_TRUE(channel->enableLights);
    EXPECT_FALSE(channel->enableVibration);
    EXPECT_FALSE(channel->canBypassDnd);
    EXPECT_EQ(channel->lockScreenVisibility, engine::LockScreenVisibility::Public);
    const auto dump = NotificationsManager::DumpJson();
    EXPECT_EQ(dump["channel"]["id"], "channel_id");
    // Numbering starts again at 1 in the second run instead of going on from the first run's ids.
    EXPECT_EQ(dump["pending"][0]["id"], 1);
    EXPECT_EQ(dump["pending"][1]["fireTime"], "2026-12-25 18:00:00");
}

TEST_F(NotificationsTest, ReturningFocusSendsThisRunsNotificationsAgainNumberedFromOne) {
    engine::DeviceClock::Set(*LocalDateTime::Parse("2026-12-25 10:30:00"));
    NotificationsManager::Init();
    // Two days ahead at 08:15:30. The offset is kept, not the finished date: sent again on the
    // 26th, it fires on the 28th.
    AndroidNotificationSender::SendNotification("Extra", "One more", 2, 8, 15, 30);
    ASSERT_EQ(LocalNotifications::Pending().size(), 3u);

    // Back the next morning: the same three, their fire times worked out from the new date.
    engine::Runtime::NotifyPause(true);
    engine::DeviceClock::Set(*LocalDateTime::Parse("2026-12-26 07:00:00"));
    engine::Runtime::NotifyPause(false);
    engine::Runtime::NotifyFocus(true);
    EXPECT_EQ(FireTimes(), (std::vector<std::string>{"2026-12-26 11:00:00", "2026-12-26 18:00:00",
                                                     "2026-12-28 08:15:30"}));
    std::vector<int> ids;
    std::vector<int> badges;
    for (const auto& pending : LocalNotifications::Pending()) {
        ids.push_back(pending.id);
        badges.push_back(pending.notification.badgeNumber);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(badges, (std::vector<int>{1, 2, 3}));
    // Sending again reuses the three remembered entries; had it added to them, there would be six.
    EXPECT_EQ(AndroidNotificationSender::NotificationInfos().size(), 3u);
    // One past the last id given out, ready for the next notification.
    EXPECT_EQ(AndroidNotificationSender::NotificationId(), 4);
    // Losing focus sends nothing.
    engine::Runtime::NotifyFocus(false);
    EXPECT_EQ(LocalNotifications::Pending().size(), 3u);
}

// The clock when focus returns and the fire times expected after that.
struct ReturnCase {
    const char* back;
    std::vector<std::string> fireTimes;
};

// A reminder whose time has passed by the return of focus goes to the next day that still has
// it ahead: a fire time in the past would show it again at once.
TEST_F(NotificationsTest, AReminderWhoseTimeHasPassedBySendingAgainGoesToTheNextDay) {
    // The run starts at 10:30, when both reminders are ahead on the 25th. Back at 11:00:01, the
    // first is one second late and moves to the 26th while the second stays; back at exactly
    // 18:00:00, that hour counts as passed.
    const ReturnCase cases[] = {
        {"2026-12-25 18:30:00", {"2026-12-26 11:00:00", "2026-12-26 18:00:00"}},
        {"2026-12-25 18:00:00", {"2026-12-26 11:00:00", "2026-12-26 18:00:00"}},
        {"2026-12-25 11:00:01", {"2026-12-26 11:00:00", "2026-12-25 18:00:00"}},
        // Away for days: still the next occurrence, never one in the past.
        {"2026-12-29 12:00:00", {"2026-12-30 11:00:00", "2026-12-29 18:00:00"}},
    };
    for (const ReturnCase& c : cases) {
        StartRun();
        engine::DeviceClock::Set(*LocalDateTime::Parse("2026-12-25 10:30:00"));
        NotificationsManager::Init();
        engine::Runtime::NotifyPause(true);
        engine::DeviceClock::Set(*LocalDateTime::Parse(c.back));
        engine::Runtime::NotifyPause(false);
        engine::Runtime::NotifyFocus(true);
        EXPECT_EQ(FireTimes(), c.fireTimes) << "back at " << c.back;
        // Each further return keeps them ahead too.
        engine::Runtime::NotifyFocus(false);
        engine::Runtime::NotifyFocus(true);
        EXPECT_EQ(FireTimes(), c.fireTimes) << "back again at " << c.back;
    }
}

TEST_F(NotificationsTest, OneItemGivesBothRemindersItsTextsAndNoItemsScheduleNothing) {
    engine::DeviceClock::Set(*LocalDateTime::Parse("2026-12-25 08:00:00"));
    // A term is sent in the current language, a plain text as it is.
    WriteItems({{"idt_Only", "The one text"}});
    NotificationsManager::Init();
    // Does nothing when the list is empty, so the count after the loop is what proves that both
    // reminders were sent.
    for (const auto& pending : LocalNotifications::Pending()) {
        EXPECT_EQ(pending.notification.title, "只有一条");
        EXPECT_EQ(pending.notification.text, "The one text");
    }
    EXPECT_EQ(LocalNotifications::Pending().size(), 2u);

    StartRun();
    WriteItems({});
    NotificationsManager::Init();
    // Nothing was sent, so nothing of the earlier run was cancelled either: the system keeps it.
    EXPECT_FALSE(AndroidNotificationSender::IsInitialized());
    // These two are the first run's reminders, still pending after the second start.
    EXPECT_EQ(LocalNotifications::Pending().size(), 2u);
    EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace corvane
