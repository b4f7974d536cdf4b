// The rewarded-advert seam of the advert manager while the service container holds no advert
// service: every question is answered "no advert" with one skip line, and a show runs neither
// callback.

#include <gtest/gtest.h>

#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "services/application/ads/AdManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

// A network that reports a change of availability through the manager's own event.
class ReportingAdManager : public AdManager {
public:
    void Report(bool available) { RaiseRewardedAdStateChanged(available); }
};

TEST(AdManagerRewardedTest, WithoutTheAdvertServiceThereIsNoAdvertAndAShowCallsBackNeitherWay) {
    Platform::Engine engine;
    Platform::LogCapture log;
    Platform::Device::SetInternetReachability(Platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto* ads = Platform::SceneObject::Create("AdManager")->AddBehaviour<AdManager>();

    EXPECT_FALSE(ads->IsRewardedVideoAvailable(Common::AdPlacementName::MATCHEND_OPEN_SLOTFULL_BOX));
    ads->LoadRewardedVideo();
    int calls = 0;
    ads->ShowRewardVideoAd(
        Common::AdPlacementName::MATCHEND_OPEN_SLOTFULL_BOX, [&] { ++calls; }, [&] { ++calls; });
    engine.Tick(0.1f);
    EXPECT_EQ(calls, 0) << "no advert showed, so none closed";
    EXPECT_EQ(Core::MissingLine::Count(log, "AdManager", "AdService"), 3) << "one line a call";
    EXPECT_FALSE(ads->OnAdShowing());
}

TEST(AdManagerRewardedTest, ANetworkReportsAvailabilityThroughTheEvent) {
    Platform::Engine engine;
    auto* ads = Platform::SceneObject::Create("AdManager")->AddBehaviour<ReportingAdManager>();
    std::vector<bool> reports;
    ads->OnRewardedAdStateChangedEvent.Add(
        [&](Core::KEventSender sender, const RewardedAdStateChangedEventArgs& e) {
            EXPECT_EQ(sender, ads);
            reports.push_back(e.IsAvailable);
        });
    ads->Report(true);
    ads->Report(false);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Application::Managers
