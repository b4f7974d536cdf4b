#pragma once

#include <string>

namespace Tessaly::Services::Ads {

// What the advert service asks of a network adapter. There is no embedded-advert operation
// here: those are KAdAdapter's own.
class IKAdAdapter {
public:
    virtual ~IKAdAdapter() = default;

    virtual void Build() = 0;
    virtual void Begin() = 0;
    virtual void ReBegin() = 0;
    virtual void End() = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;
    virtual bool ShowRewardedVideo(const std::string& placementName) = 0;
    virtual bool AllowShowRewardedVideo(const std::string& placementName) = 0;
    virtual void LoadRewardedAd() = 0;
    virtual bool AllowLoadRewardedAd(const std::string& placementName) = 0;
    virtual bool ShowInterstitialAd(const std::string& placementName) = 0;
    virtual bool AllowShowInterstitialAd(const std::string& placementName) = 0;
    virtual void LoadInterstitialAd() = 0;
    virtual bool AllowLoadInterstitialAd(const std::string& placementName) = 0;
};

}  // namespace Tessaly::Services::Ads
