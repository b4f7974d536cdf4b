// The app's local notifications over a real launch: each exit schedules a fresh set counted
// from that moment, each return clears them all, and nothing is scheduled while an advert shows.

#include <gtest/gtest.h>

#include "app/AppManagerContainer.h"
#include "app/launch/AppLaunchTestFixture.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/sdk/MobileNotifications.h"
#include "platform/time/Clock.h"
#include "services/application/ads/AdManager.h"

namespace Tessaly::Swishvale::App::Testing {
namespace {

using Platform::MobileNotifications;

class AppNotificationsTest : public AppLaunchTestFixture {};

TEST_F(AppNotificationsTest, EveryExitSchedulesAFreshSetAndEveryReturnClearsIt) {
    StartApp();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    ASSERT_TRUE(AppManagerContainer::Instance()->IsAllManagersReady());
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        engine->Pause(true);
        const auto kept = MobileNotifications::Kept();
        ASSERT_EQ(kept.size(), 12u) << "no box is unlocking";
        EXPECT_DOUBLE_EQ(kept.front().Notification.FireTime.SecondsSince(Platform::DateTime::Now()), 300.0)
            << "counted from this exit";
        engine->Pause(false);
        EXPECT_TRUE(MobileNotifications::Kept().empty());
        Platform::Clock::Jump(3600.0);
    }
}

TEST_F(AppNotificationsTest, NothingIsScheduledOrClearedWhileAnAdvertShows) {
    StartApp();
    ASSERT_TRUE(RunUntilScene("02-Tutorial"));
    auto* ad = AppManagerContainer::Instance()->Get<AppManagerSlot::Ad>();
    ad->OnFullScreenAdShowing();  // the exit before the advert schedules the set
    ASSERT_EQ(MobileNotifications::Kept().size(), 12u);
    Platform::LogCapture log;
    engine->Pause(true);
    engine->Pause(false);
    EXPECT_EQ(log.Count("] - Send: (Id: "), 0);
    EXPECT_EQ(log.Count("] - Clear: (Id: "), 0);
    EXPECT_EQ(MobileNotifications::Kept().size(), 12u);
    ad->OnFullScreenAdClosed();
    EXPECT_TRUE(MobileNotifications::Kept().empty()) << "the return after the advert clears them";
}

}  // namespace
}  // namespace Tessaly::Swishvale::App::Testing
