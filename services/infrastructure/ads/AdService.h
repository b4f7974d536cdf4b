#pragma once

#include <memory>

#include "framework/ads/KAdService.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Ads {

class AppLovinMaxAdAdapter;
class AdvertyAdAdapter;

// The game's advert service, the service container's Ad. Build makes the mediation adapter
// (rewarded and interstitial adverts: one object under both kinds) and the in-scene adapter
// (Embedded); begin subscribes the service to them and begins every entry (the mediation
// adapter twice: its second begin does nothing); end ends every entry, then unsubscribes.
// Re-begin only logs. The twenty event hooks add nothing to the framework's logging and
// re-raising: listen to the service's events.
class AdService : public Tessaly::Services::Ads::KAdService {
public:
    AdService();
    ~AdService() override;

    // Asks the Rewarded adapter for a rewarded advert (the framework service has no such
    // request). Views that find no advert ready call it, then wait for the state-changed event.
    void LoadRewardedVideo();

    // nullptr before build.
    AppLovinMaxAdAdapter* MaxAdapter() const { return _maxAdapter.get(); }
    AdvertyAdAdapter* InSceneAdapter() const { return _advertyAdapter.get(); }

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnEnd() override;

    void OnAdImpressionSuccess(const std::any&) override {}
    void OnRewardedVideoStateChanged(bool) override {}
    void OnRewardedVideoOpened() override {}
    void OnRewardedVideoStarted() override {}
    void OnRewardedVideoEnded() override {}
    void OnRewardedVideoClosed() override {}
    void OnRewardedVideoSuccess(const std::string&) override {}
    void OnRewardedVideoFailed() override {}
    void OnRewardedVideoClicked(const std::string&) override {}
    void OnInterstitialReady() override {}
    void OnInterstitialLoadFailed(const std::string&, const std::string&) override {}
    void OnInterstitialShowSucceeded() override {}
    void OnInterstitialShowFailed(const std::string&, const std::string&) override {}
    void OnInterstitialClickedHandler() override {}
    void OnInterstitialOpened() override {}
    void OnInterstitialClosed() override {}
    void OnEmbeddedAdReady() override {}
    void OnEmbeddedAdLoadFail() override {}
    void OnEmbeddedAdShowFail() override {}
    void OnEmbeddedAdSuccess() override {}

private:
    // "[AdService] - <step>"
    void LogLifeCycle(const char* step) const;

    std::unique_ptr<AppLovinMaxAdAdapter> _maxAdapter;
    std::unique_ptr<AdvertyAdAdapter> _advertyAdapter;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Ads
