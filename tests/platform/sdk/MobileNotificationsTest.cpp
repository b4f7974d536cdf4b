// The phone's local notifications as the stand-in keeps them: a notification posted under an
// identifier is Scheduled until the wall clock passes its local fire time, Delivered after,
// announced once on the frame loop; the cancels, the unavailable phone, and one JSON line per
// operation in the data folder.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/sdk/MobileNotifications.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

constexpr std::int64_t START_MS = 1'767'268'800'000;  // 2026-01-01T12:00:00Z

class MobileNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder::Set(_folder.Path());
        // The clock is set by hand and moved with Jump, so no test waits for real time to pass.
        Clock::SetManual(START_MS);
        // Two hours ahead of UTC: a fire time read as UTC would be two hours off.
        Clock::SetLocalOffsetMinutes(120);
        MobileNotifications::Received().Add([this](const MobileNotificationReceived& r) {
            // Flattened to "id channel title", for example "1 CloseSessionMin Hello".
            received.push_back(std::to_string(r.Id) + " " + r.Channel + " " + r.Notification.Title);
        });
    }

    // Fires `seconds` after now, by the device's local clock.
    static MobileNotification InSeconds(double seconds, const std::string& title = "Hello") {
        MobileNotification notification;
        notification.Title = title;
        notification.Text = "Come back";
        // Counted from the clock at the moment of the call, so a jump between building and posting
        // would shorten the delay.
        notification.FireTime = DateTime::Now().AddSeconds(seconds);
        return notification;
    }

    static std::vector<nlohmann::json> Lines() {
        std::vector<nlohmann::json> lines;
        // Opens the log again on each call. A line that is not complete JSON throws and fails the
        // test.
        std::ifstream in(MobileNotifications::LogFilePath());
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    Engine engine;
    std::vector<std::string> received;

private:
    Testing::TempFolder _folder;
};

TEST_F(MobileNotificationsTest, APostIsScheduledUntilItsLocalFireTimeThenDeliveredAndAnnouncedOnce) {
    EXPECT_EQ(MobileNotifications::Status(1), MobileNotificationStatus::Unknown);
    // Post returns the identifier it was given, or -1 while notifications are unavailable, as
    // checked further down.
    EXPECT_EQ(MobileNotifications::Post(InSeconds(300), "CloseSessionMin", 1), 1);
    EXPECT_EQ(MobileNotifications::Status(1), MobileNotificationStatus::Scheduled);
    EXPECT_EQ(MobileNotifications::Status(2), MobileNotificationStatus::Unknown);

    // One second short of the 300 asked for, so even a frame at this point must announce nothing.
    Clock::Jump(299.0);
    engine.Tick(0.1f);
    EXPECT_EQ(MobileNotifications::Status(1), MobileNotificationStatus::Scheduled);
    EXPECT_TRUE(received.empty());

    Clock::Jump(1.0);
    // The status follows the clock at once, without a frame, whereas the announcement has to wait
    // for a tick.
    EXPECT_EQ(MobileNotifications::Status(1), MobileNotificationStatus::Delivered);
    engine.Tick(0.1f);
    // The second tick is there to show that a delivered notification is not announced again.
    engine.Tick(0.1f);
    EXPECT_EQ(received, std::vector<std::string>{"1 CloseSessionMin Hello"}) << "once, from the frame loop";

    MobileNotifications::SetAvailable(false);
    // While unavailable, even a kept identifier reports Unavailable instead of its own state.
    EXPECT_EQ(MobileNotifications::Status(1), MobileNotificationStatus::Unavailable);
    EXPECT_EQ(MobileNotifications::Post(InSeconds(60), "CloseSessionMin", 2), -1);
    MobileNotifications::SetAvailable(true);
    EXPECT_EQ(MobileNotifications::Status(2), MobileNotificationStatus::Unknown)
        << "nothing was posted while off";
}

TEST_F(MobileNotificationsTest, CancelsRemoveByStateAndAnUpdateReachesOnlyAKeptIdentifier) {
    MobileNotifications::Post(InSeconds(60, "soon"), "CloseSessionMin", 1);
    MobileNotifications::Post(InSeconds(600, "later"), "CloseSessionDay", 2);
    // Identifier 3 was never posted, so the update is dropped rather than turned into a post.
    MobileNotifications::Update(3, InSeconds(5), "CloseSessionMin");
    EXPECT_EQ(MobileNotifications::Status(3), MobileNotificationStatus::Unknown) << "an update posts nothing";
    MobileNotifications::Update(2, InSeconds(900, "updated"), "CloseSessionDay");
    ASSERT_EQ(MobileNotifications::Kept().size(), 2u);
    // An update changes the entry in place: identifier 2 stays second in the kept list.
    EXPECT_EQ(MobileNotifications::Kept()[1].Notification.Title, "updated");

    // After 120 seconds identifier 1, due at 60, has been delivered, while identifier 2, moved to
    // 900, still waits. The two cancels below therefore meet one entry in each state.
    Clock::Jump(120.0);
    // Removes only what has already been delivered, so a scheduled notification survives it.
    MobileNotifications::CancelDisplayed(2);
    EXPECT_EQ(MobileNotifications::Status(2), MobileNotificationStatus::Scheduled) << "not displayed yet";
    MobileNotifications::CancelDisplayed(1);
    EXPECT_EQ(MobileNotifications::Status(1), MobileNotificationStatus::Unknown);
    // Works on a notification that has not fired yet, which CancelDisplayed left alone.
    MobileNotifications::Cancel(2);
    EXPECT_EQ(MobileNotifications::Status(2), MobileNotificationStatus::Unknown);

    MobileNotifications::Post(InSeconds(60), "CloseSessionMin", 4);
    MobileNotifications::Post(InSeconds(60), "CloseSessionMin", 5);
    MobileNotifications::CancelAll();
    EXPECT_TRUE(MobileNotifications::Kept().empty());
}

// Makes seven calls and expects six lines, because asking for a status changes nothing and is not
// logged.
TEST_F(MobileNotificationsTest, EveryOperationButTheStatusIsOneLineWithTheLocalFireTimeAndTheDelay) {
    MobileNotificationChannel channel;
    channel.Id = channel.Name = channel.Description = "CloseSessionMin";
    MobileNotifications::RegisterChannel(channel);
    MobileNotifications::Post(InSeconds(1800), "CloseSessionMin", 9);
    MobileNotifications::Status(9);
    MobileNotifications::Update(9, InSeconds(60), "CloseSessionMin");
    MobileNotifications::Cancel(9);
    // Identifier 9 is already gone, but the call still gets its line: the log records what was
    // asked, not what it changed.
    MobileNotifications::CancelDisplayed(9);
    MobileNotifications::CancelAll();

    const std::vector<nlohmann::json> lines = Lines();
    std::vector<std::string> calls;
    // A line without a "call" field gives an empty string, so it shows up as a mismatch in the
    // list below instead of throwing.
    for (const nlohmann::json& line : lines) calls.push_back(line.value("call", ""));
    EXPECT_EQ(calls, (std::vector<std::string>{"RegisterChannel", "Post", "Update", "Cancel",
                                               "CancelDisplayed", "CancelAll"}));
    EXPECT_EQ(lines[0]["channel"], "CloseSessionMin");
    // The test never sets an importance, so this is the channel's default.
    EXPECT_EQ(lines[0]["importance"], 3);
    EXPECT_EQ(lines[1]["id"], 9);
    EXPECT_EQ(lines[1]["channel"], "CloseSessionMin");
    EXPECT_EQ(lines[1]["title"], "Hello");
    EXPECT_EQ(lines[1]["text"], "Come back");
    // Noon UTC is 14:00 at the two-hour offset, and 1800 seconds more make 14:30. The offset is
    // written out, so the line names one exact moment.
    EXPECT_EQ(lines[1]["fireTime"], "2026-01-01T14:30:00.0000000+02:00");
    // Whole seconds from the call to the fire time, which spares a reader of the log the time
    // arithmetic.
    EXPECT_EQ(lines[1]["delay"], 1800);
    EXPECT_EQ(lines[2]["delay"], 60);
    EXPECT_EQ(lines[3]["id"], 9);
}

}  // namespace
}  // namespace Tessaly::Platform
