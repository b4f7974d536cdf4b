#pragma once

#include <string>

#include "framework/ads/KAdAdapter.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
struct MaxAdInfo;
struct MaxErrorInfo;
struct MaxReward;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Infrastructure::Services::Ads {

// The adapter of the mediation SDK (AppLovin MAX), registered as both Rewarded and
// Interstitial. It loads one advert of each kind ahead of need and asks for the next at
// once after every load failure, display failure and dismissal of that kind (the SDK's
// one-second answer keeps that from spinning), and reports revenue per impression as an
// AdImpressionData. Begin (idempotent) subscribes to the SDK and starts it once; end drops
// the subscriptions, so no SDK callback reaches an ended adapter.
class AppLovinMaxAdAdapter : public Tessaly::Services::Ads::KAdAdapter {
public:
    // Per-build settings (data/AppConfig.json), set by the advert service before begin.
    std::string MAX_SDK_KEY;
    std::string REWARDED_AD_UNIT_ID;
    std::string INTERSTITIAL_AD_UNIT_ID;

    ~AppLovinMaxAdAdapter() override;

    bool HasBegun() const { return _hasBegun; }
    bool InitialRewardedAdLoaded() const { return _initialRewardedAdLoaded; }

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    void OnEnd() override;
    void OnPause(bool isPaused) override;

    void OnShowRewardedAd(const std::string& placementName) override;
    bool OnAllowShowRewardedVideo(const std::string& placementName) override;
    void OnLoadRewardedAd() override;
    bool OnAllowLoadRewardedAd(const std::string&) override { return true; }
    void OnShowInterstitialAd(const std::string& placementName) override;
    bool OnAllowShowInterstitialAd(const std::string& placementName) override;
    void OnLoadInterstitialAd() override;
    bool OnAllowLoadInterstitialAd(const std::string&) override { return true; }

    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnMaxSdkInitialized();

    void OnRewardedAdLoaded(const std::string& adUnitId, const Platform::MaxAdInfo& adInfo);
    void OnRewardedAdLoadFailed(const std::string& adUnitId, const Platform::MaxErrorInfo& errorInfo);
    void OnRewardedAdFailedToDisplay(const std::string& adUnitId, const Platform::MaxErrorInfo& errorInfo,
                                     const Platform::MaxAdInfo& adInfo);
    void OnRewardedAdDisplayed(const std::string& adUnitId, const Platform::MaxAdInfo& adInfo);
    void OnRewardedAdClicked(const std::string& adUnitId, const Platform::MaxAdInfo& adInfo);
    void OnRewardedAdDismissed(const std::string& adUnitId, const Platform::MaxAdInfo& adInfo);
    void OnRewardedAdReceivedReward(const std::string& adUnitId, const Platform::MaxReward& reward,
                                    const Platform::MaxAdInfo& adInfo);
    void OnRewardedAdRevenuePaid(const std::string& adUnitId, const Platform::MaxAdInfo& adInfo);

    void OnInterstitialLoaded(const std::string& adUnitId, const Platform::MaxAdInfo& adInfo);
    void OnInterstitialLoadFailed(const std::string& adUnitId, const Platform::MaxErrorInfo& errorInfo);
    void OnInterstitialFailedToDisplay(const std::string& adUnitId, const Platform::MaxErrorInfo& errorInfo,
                                       const Platform::MaxAdInfo& adInfo);
    void OnInterstitialAdDisplayed(const std::string& adUnitId, const Platform::MaxAdInfo& adInfo);
    void OnInterstitialAdClicked(const std::string& adUnitId, const Platform::MaxAdInfo& adInfo);
    void OnInterstitialDismissed(const std::string& adUnitId, const Platform::MaxAdInfo& adInfo);
    void OnInterstitialRevenuePaid(const std::string& adUnitId, const Platform::MaxAdInfo& adInfo);

    bool _hasBegun = false;
    bool _initialRewardedAdLoaded = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Ads
