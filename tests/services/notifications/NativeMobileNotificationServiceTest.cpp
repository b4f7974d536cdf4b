// The game's notification service over the phone's stand-in, with the real box manager: its
// two channels, the twelve reminders of an exit with their texts and delays, the box reminder
// for the box being unlocked, and nothing while an advert shows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "boxes/manager/BoxManagerTestSupport.h"
#include "platform/sdk/MobileNotifications.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "services/application/ads/AdManager.h"
#include "services/infrastructure/notifications/NativeMobileNotificationService.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Infrastructure::Services::Notifications::NativeMobileNotificationService;
using Platform::MobileNotificationReceived;
using Platform::MobileNotifications;

// One reminder as it should arrive. The delay is in seconds from the moment of sending, so 7200 is
// two hours and 86400 one day; the intent is compared as exact text, spaces included.
struct Expected {
    int id;
    const char* channel;
    double delay;
    const char* title;
    const char* text;
    const char* intent;
};

// Every reminder but the box's, as the player's phone is to show them.
const std::vector<Expected> REMINDERS{
    {1, "CloseSessionMin", 300, "You are making it rain!", "Hey come back we just started to warm up",
     R"({"title": "MakeItRain"})"},
    {2, "CloseSessionMin", 7200, "Head Coach Announcing", "We need you! Come here and take it to the rack",
     R"({"title": "CoachAnnouncing"})"},
    {3, "CloseSessionMin", 14400, "PLEASE HELP", "Fans are too loud, police may arrive any second!",
     R"({"title": "SOS"})"},
    {4, "CloseSessionDay", 86400, "Fierce rivals are waiting for you!",
     "We know that you can knock the bottom out", R"({"title": "Rivals"})"},
    {5, "CloseSessionDay", 172800, "Hey New kid in town!", "I guess there will be lessons to give!",
     R"({"title": "NewKid"})"},
    {6, "CloseSessionDay", 259200, "The king of hoops!",
     "There are dozens of baskets to be scored out there on the courts just waiting for you",
     R"({"title": "KingHoops"})"},
    {7, "CloseSessionDay", 432000, "Winners never quit!",
     "Come back and show\xE2\x80\x98"
     "em what you got",
     R"({"title": "NeverQuit"})"},
    {8, "CloseSessionDay", 604800, "Hey we miss you champion",
     "Your fans just waiting for you to come out of hiding", R"({"title": "Champion"})"},
    {10, "CloseSessionDay", 1296000, "You are needed", "Come and win your rivals", R"({"title": "Needed"})"},
    {11, "CloseSessionDay", 2592000, "You have got balls!!",
     "Why don't jump on the court and beat your opponents?", R"({"title": "GotBalls"})"},
    {12, "CloseSessionDay", 3888000, "Time to jump on the court and score",
     "All opponents are ready. Let's play.", R"({"title": "Score"})"},
    {13, "CloseSessionDay", 5184000, "60 more days passed",
     "You are a master player. Come and make your show on the courts.", R"({"title": "SixtyDays"})"},
};

class NativeMobileNotificationServiceTest : public BoxManagerTest {
protected:
    void SetUp() override {
        BoxManagerTest::SetUp();
        // A zero offset makes local time equal UTC, which the fire times expected in the log lines
        // rely on.
        Platform::Clock::SetLocalOffsetMinutes(0);
        notifications.Build();
    }

    // What the app controller does when the app is left.
    void SendAll() {
        // Goes through every id in the service's order, the box reminder's 9 included; each
        // notification decides for itself whether to post.
        for (int id : NativeMobileNotificationService::ORDER) notifications.Send(id);
    }

    static const MobileNotificationReceived* Kept(int id) {
        // The list is static so that the returned pointer outlives the call. The next call
        // replaces the list, so a result must be used before another id is looked up; an id that
        // was not posted gives null.
        static std::vector<MobileNotificationReceived> kept;
        kept = MobileNotifications::Kept();
        for (const MobileNotificationReceived& entry : kept)
            if (entry.Id == id) return &entry;
        return nullptr;
    }
    static double DelayOf(const MobileNotificationReceived& kept) {
        // Measured from the current clock, so it equals the configured delay just as long as the
        // clock has not moved since the send.
        return kept.Notification.FireTime.SecondsSince(Platform::DateTime::Now());
    }

    // A new service for each test, so no Sent flag carries over from another one.
    NativeMobileNotificationService notifications;
};

TEST_F(NativeMobileNotificationServiceTest, TheBuildRegistersTwoQuietChannelsAndTheThirteenKinds) {
    const auto& channels = MobileNotifications::Channels();
    ASSERT_EQ(channels.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Id, name and description are all the same text, and the minute channel must be
        // registered before the day channel.
        const std::string id = i == 0 ? "CloseSessionMin" : "CloseSessionDay";
        EXPECT_EQ(channels[i].Id, id);
        EXPECT_EQ(channels[i].Name, id);
        EXPECT_EQ(channels[i].Description, id);
        EXPECT_EQ(channels[i].Importance, Platform::MobileNotificationImportance::Default);
        EXPECT_FALSE(channels[i].CanBypassDnd || channels[i].CanShowBadge || channels[i].EnableLights ||
                     channels[i].EnableVibration);
        EXPECT_EQ(channels[i].LockScreenVisibility,
                  Platform::MobileNotificationLockScreenVisibility::Private);
    }
    EXPECT_EQ(notifications.Count(), 13u);
    // Id 9 is the box reminder, the gap between 8 and 10 in the table above. It has its own class
    // and uses the minute channel.
    EXPECT_EQ(notifications.GetNotification(9)->ClassName(), "NativeMobileNotification_BoxOpen");
    EXPECT_EQ(notifications.GetNotification(9)->ConfigData()->Category, "CloseSessionMin");
}

TEST_F(NativeMobileNotificationServiceTest,
       LeavingWithNoBoxUnlockingPostsTheTwelveRemindersAndNoBoxReminder) {
    // The box exists but was given no end time, so nothing is counting down and id 9 has no moment
    // to fire at.
    Start({TimedBoxItem("idle-1")});
    SendAll();
    EXPECT_EQ(MobileNotifications::Kept().size(), 12u);
    EXPECT_EQ(Kept(9), nullptr);
    // A skipped reminder must not be marked as sent.
    EXPECT_FALSE(notifications.GetNotification(9)->Sent()) << "tried again at the next exit";
    for (const Expected& e : REMINDERS) {
        SCOPED_TRACE(e.id);
        const MobileNotificationReceived* kept = Kept(e.id);
        // Stops here when a reminder was not posted, before the pointer is read.
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->Channel, e.channel);
        EXPECT_DOUBLE_EQ(DelayOf(*kept), e.delay);
        EXPECT_EQ(kept->Notification.Title, e.title);
        EXPECT_EQ(kept->Notification.Text, e.text);
        EXPECT_EQ(kept->Notification.IntentData, e.intent);
        EXPECT_EQ(kept->Notification.SmallIcon, "icon_notif_small");
        EXPECT_EQ(kept->Notification.LargeIcon, "icon_notif_large");
    }
    // The test clock stands at 12:00:00 on 1 January 2026, so 300 seconds gives 12:05:00 and a
    // span of 00:05:00.
    EXPECT_TRUE(
        log.Contains("[NativeMobileNotification_MakeItRain] - OnSend: (Id: 1) (FireTime: "
                     "01/01/2026 12:05:00) (FireTimeSpan: 00:05:00)"))
        << "the local clock reads UTC in this test";
    // 5184000 seconds are 60 days. From 1 January, 30 days reach the 31st, 28 more the end of
    // February, and the last 2 the second of March; the date is written month first.
    EXPECT_TRUE(
        log.Contains("[NativeMobileNotification_SixtyDays] - OnSend: (Id: 13) (FireTime: 03/02/2026 "
                     "12:00:00) (FireTimeSpan: 60.00:00:00)"));
}

TEST_F(NativeMobileNotificationServiceTest,
       ABoxWithHalfAnHourLeftIsRemindedOfThirtyMinutesLaterOnTheMinuteChannel) {
    // The end time is in milliseconds: 1'800'000 is 1800 seconds, or half an hour. The idle box
    // stands first, so the reminder has to find the counting box and not simply take the first
    // one.
    Start({TimedBoxItem("idle-1"), TimedBoxItem("counting-2", "1", START_MS + 1'800'000)});
    SendAll();
    const MobileNotificationReceived* box = Kept(9);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->Channel, "CloseSessionMin");
    EXPECT_DOUBLE_EQ(DelayOf(*box), 1800.0);
    EXPECT_EQ(box->Notification.Title, "Your box is ready!");
    // The trailing space belongs to the text and is compared with it.
    EXPECT_EQ(box->Notification.Text, "You can collect your rewards now ");
    EXPECT_EQ(box->Notification.IntentData, R"({"title": "BoxOpen"})");
    // The twelve fixed reminders plus the box's.
    EXPECT_EQ(MobileNotifications::Kept().size(), 13u);
}

TEST_F(NativeMobileNotificationServiceTest, ABoxWhoseTimeIsUpIsNotReminded) {
    Start({TimedBoxItem("counting-2", "1", START_MS + 1'000)});
    // Brings the box to the end of its time by hand, without moving the clock, so the other
    // reminders' times are unaffected. A box with nothing left to wait for gets no reminder, while
    // the other twelve still go out.
    Box("counting-2")->Duration = 0.0;
    SendAll();
    EXPECT_EQ(Kept(9), nullptr);
    EXPECT_EQ(MobileNotifications::Kept().size(), 12u);
}

TEST_F(NativeMobileNotificationServiceTest, NothingIsScheduledWhileAnAdvertShows) {
    // A box with half an hour left would normally bring the number posted to 13, so an empty list
    // here covers the box reminder as well.
    Start({TimedBoxItem("counting-2", "1", START_MS + 1'800'000)});
    auto* ads = Platform::SceneObject::Create("AdManager")->AddBehaviour<Application::Managers::AdManager>();
    managers->SetSceneManagers(ads, nullptr);
    ads->OnFullScreenAdShowing();
    // Makes sure the advert state is really on, so that the empty list below can be put down to
    // it.
    ASSERT_TRUE(ads->OnAdShowing());
    SendAll();
    EXPECT_TRUE(MobileNotifications::Kept().empty());
    // Each of the thirteen kinds refuses on its own and logs it, so the advert check is made per
    // notification and not once for the whole exit.
    EXPECT_EQ(log.Count(" (Return -> OnAdShowing!)\n"), 13);
    EXPECT_TRUE(
        log.Contains("[NativeMobileNotification_Rivals] - OnSend: (Id: 4) (Return -> OnAdShowing!)\n"));
    // Refusing leaves the flag unset, just as for a box reminder with no box, so the reminder
    // stays due.
    EXPECT_FALSE(notifications.GetNotification(4)->Sent()) << "sent at the next exit";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
