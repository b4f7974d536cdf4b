#pragma once

#include <string>
#include <utility>

#include "framework/ads/KAdAdapter.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Ads {

// The adapter of the in-scene advert SDK (Adverty), registered as Embedded. It only
// configures and starts the SDK; it refuses every framework request and raises no event:
// the adverts on scene surfaces are the SDK's own in-play units (see EmbeddedAdsUI).
class AdvertyAdAdapter : public Tessaly::Services::Ads::KAdAdapter {
public:
    // Per-build settings (data/AppConfig.json), set by the advert service before begin:
    // the SDK key (both platforms' key settings get it) and the sandbox switch.
    void SetSettings(std::string apiKeyAndroid, bool sandboxMode) {
        _apiKeyAndroid = std::move(apiKeyAndroid);
        _sandboxMode = sandboxMode;
    }

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    void OnEnd() override;
    void OnPause(bool isPaused) override;

    bool OnAllowLoadEmbeddedAd(const std::string&) override { return false; }
    bool OnAllowShowEmbeddedAd(const std::string&) override { return false; }
    void OnLoadEmbeddedAd() override {}
    void OnShowEmbeddedAd(const std::string&) override {}

    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    std::string _apiKeyAndroid;
    bool _sandboxMode = false;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Ads
