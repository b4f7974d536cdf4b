// The local-notification framework over the phone's stand-in: a kind is scheduled at most
// once between two clears, posted, updated or cancelled by what the phone reports for its
// identifier; a clear removes every notification of the app; the service refuses a second
// kind under a taken identifier.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/notifications/KNativeMobileNotificationService.h"
#include "platform/core/Log.h"
#include "platform/sdk/MobileNotifications.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Services::Notifications {
namespace {

using Platform::MobileNotifications;
using Platform::MobileNotificationStatus;

// Fires a minute after each send, titled after its identifier; a kind told to wait does not
// build its notification.
class MinuteKind : public KNativeMobileNotification {
public:
    // While set, OnSendInit returns without calling OnSend, which leaves the kind unsent.
    bool waiting = false;
    // Goes into the title, so a kept notification tells which build it came from.
    int builds = 0;

protected:
    void OnSendInit() override {
        if (waiting) return;
        ++builds;
        Platform::MobileNotification notification;
        notification.Title = "Kind " + std::to_string(ConfigData()->Id) + " build " + std::to_string(builds);
        notification.Text = "text";
        // Measured from the manual clock, so a jump of 61 seconds is enough to make it due.
        notification.FireTime = Platform::DateTime::Now().AddSeconds(60);
        // The handover to the base class, which asks for the phone's status and then posts,
        // updates, cancels or does nothing.
        OnSend(notification);
    }
};

// Adds no behaviour, so the tests run the base class's own handling. Its name is the prefix of the
// service's log messages.
class KindService : public KNativeMobileNotificationService {
protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
};

class KNativeMobileNotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::DataFolder::Set(_folder.Path());
        // Stops the clock at a fixed moment, so fire times depend only on the jumps the tests
        // make.
        Platform::Clock::SetManual(1'767'268'800'000);
        for (int id : {1, 2}) {
            auto kind = std::make_unique<MinuteKind>();
            // Taken before the move, because the service owns the kind afterwards. The order gives
            // kinds[0] identifier 1 and kinds[1] identifier 2.
            kinds.push_back(kind.get());
            service.AddNotification(std::move(kind),
                                    KNativeMobileNotificationConfigData{id, "CloseSessionMin"});
        }
    }

    // What the phone keeps, as "<id> <title>".
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        for (const Platform::MobileNotificationReceived& kept : MobileNotifications::Kept())
            calls.push_back(std::to_string(kept.Id) + " " + kept.Notification.Title);
        return calls;
    }

    KindService service;
    std::vector<MinuteKind*> kinds;
    Platform::LogCapture log;

private:
    Platform::Testing::TempFolder _folder;
};

TEST_F(KNativeMobileNotificationTest, TwoSendsPostOnceAndAClearRemovesAllButLetsOnlyItsKindBeSentAgain) {
    service.Send(1);
    service.Send(1);
    service.Send(2);
    EXPECT_EQ(kinds[0]->builds, 1) << "the second send finds it sent";
    EXPECT_EQ(Calls(), (std::vector<std::string>{"1 Kind 1 build 1", "2 Kind 2 build 1"}));
    // Both sends are logged but only one reaches OnSend, so the check for an earlier send lies
    // between the two messages.
    EXPECT_EQ(log.Count("[MinuteKind] - Send: (Id: 1)"), 2);
    EXPECT_EQ(log.Count("[MinuteKind] - OnSend (Id: 1) (NotificationStatus: Unknown)"), 1);

    // Has two different reaches: it removes the notifications of both kinds from the phone, but
    // resets the sent mark of kind 1 alone. The next send of kind 2 therefore builds nothing,
    // although the phone no longer holds its notification.
    service.Clear(1);
    EXPECT_TRUE(log.Contains("[MinuteKind] - Clear: (Id: 1)"));
    EXPECT_TRUE(MobileNotifications::Kept().empty()) << "the other kind's notification went too";
    service.Send(1);
    service.Send(2);
    EXPECT_EQ(Calls(), std::vector<std::string>{"1 Kind 1 build 2"})
        << "kind 2 stays sent until it is cleared";

    // A kind that did not build its notification stays unsent and tries again.
    service.Clear(2);
    kinds[1]->waiting = true;
    service.Send(2);
    EXPECT_FALSE(kinds[1]->Sent());
    kinds[1]->waiting = false;
    service.Send(2);
    EXPECT_TRUE(kinds[1]->Sent());
}

TEST_F(KNativeMobileNotificationTest, TheSendFollowsThePhonesStatusAndAlwaysCountsAsSent) {
    struct Case {
        const char* name;
        // what the phone holds for identifier 1 before the send
        void (*before)();
        MobileNotificationStatus status;
        std::vector<std::string> kept;
    };
    const std::vector<Case> cases{
        {"unknown: posted", [] {}, MobileNotificationStatus::Unknown, {"1 Kind 1 build 1"}},
        {"scheduled: updated",
         [] {
             Platform::MobileNotification old;
             old.Title = "old";
             // Ten minutes ahead, so the phone still holds it as scheduled. The send replaces it
             // under the same identifier, and the title changes from "old" to the kind's own.
             old.FireTime = Platform::DateTime::Now().AddSeconds(600);
             MobileNotifications::Post(old, "CloseSessionMin", 1);
         },
         MobileNotificationStatus::Scheduled,
         {"1 Kind 1 build 1"}},
        {"delivered: cancelled, not posted again",
         [] {
             Platform::MobileNotification old;
             old.Title = "old";
             // Already a second overdue when posted, so the phone reports it as delivered. The
             // send removes it and posts nothing in its place.
             old.FireTime = Platform::DateTime::Now().AddSeconds(-1);
             MobileNotifications::Post(old, "CloseSessionMin", 1);
         },
         MobileNotificationStatus::Delivered,
         {}},
        {"unavailable: nothing",
         [] { MobileNotifications::SetAvailable(false); },
         MobileNotificationStatus::Unavailable,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from an empty phone, an unsent kind, a build count of 0 and an empty
        // log. The case's own setup has to come after this, or the notification it plants would be
        // cancelled.
        MobileNotifications::CancelAll();
        kinds[0]->Clear();
        kinds[0]->builds = 0;
        log.Clear();
        c.before();
        service.Send(1);
        // Made available again before the checks, so the repeated send below is held back by the
        // sent mark and not by the phone.
        MobileNotifications::SetAvailable(true);
        EXPECT_TRUE(kinds[0]->Sent());
        EXPECT_EQ(Calls(), c.kept);
        EXPECT_EQ(log.Count("[MinuteKind] - OnSend (Id: 1) (NotificationStatus: " +
                            std::string(Platform::EnumName(c.status)) + ")"),
                  1);
        service.Send(1);
        EXPECT_EQ(kinds[0]->builds, 1) << "sent, whatever the status was";
    }
}

TEST_F(KNativeMobileNotificationTest, AReceivedNotificationIsLoggedOnceHoweverOftenTheKindWasSent) {
    service.Send(1);
    // Sending again after a clear could leave two listeners behind; a single log entry for build 2
    // shows that only one reacts.
    kinds[0]->Clear();
    service.Send(1);
    // One second past the fire time of 60.
    Platform::Clock::Jump(61.0);
    MobileNotifications::DeliverDue();
    EXPECT_EQ(log.Count("[[MinuteKind] - OnNotificationReceived (Id: 1) (Title: Kind 1 build 2) (Body: text) "
                        "(Channel: CloseSessionMin)"),
              1);

    // Heard once, then no more: the next delivery (kind 2's) is logged by kind 2 alone.
    service.Send(2);
    Platform::Clock::Jump(61.0);
    MobileNotifications::DeliverDue();
    EXPECT_EQ(log.Count("OnNotificationReceived (Id: 2)"), 1);
    // One entry for each kind. Had kind 1 still been listening, the second delivery would have
    // made it three.
    EXPECT_EQ(log.Count("OnNotificationReceived"), 2);
}

TEST_F(KNativeMobileNotificationTest, TheServiceRefusesATakenIdentifierAMissingConfigAndUnknownIdentifiers) {
    // Identifiers 1 and 2 are taken by the fixture, so this makes three and takes 4.
    service.AddNotification(std::make_unique<MinuteKind>(),
                            KNativeMobileNotificationConfigData{4, "CloseSessionDay"});
    log.Clear();
    auto second = std::make_unique<MinuteKind>();
    // Kept only to compare addresses. The service was given ownership, so the object must not be
    // used through this pointer after the call.
    MinuteKind* refused = second.get();
    service.AddNotification(std::move(second), KNativeMobileNotificationConfigData{4, "CloseSessionMin"});
    EXPECT_EQ(service.Count(), 3u);
    EXPECT_TRUE(log.Contains("[KindService] - AddNotification: Fail. Notification already added! (4)"));
    EXPECT_NE(service.GetNotification(4), refused);
    EXPECT_EQ(service.GetNotification(4)->ConfigData()->Category, "CloseSessionDay") << "the first keeps it";

    service.AddNotification(std::make_unique<MinuteKind>(), std::nullopt);
    EXPECT_TRUE(log.Contains("[KindService] - AddNotification: Fail. Can't add. ConfigData is NULL"));
    EXPECT_EQ(service.Count(), 3u);

    // Identifier 7 was never added: both calls only log, and nothing reaches the phone.
    service.Send(7);
    service.Clear(7);
    EXPECT_TRUE(log.Contains("[KindService] - Send: Fail. Notification is null! (Id: 7) (Count: 3)"));
    EXPECT_TRUE(log.Contains("[KindService]: Clear - Fail. Notification is null! (Id: 7) (Count: 3)"));
    EXPECT_TRUE(MobileNotifications::Kept().empty());
}

}  // namespace
}  // namespace Tessaly::Services::Notifications
