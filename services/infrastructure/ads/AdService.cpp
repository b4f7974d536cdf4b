#include "services/infrastructure/ads/AdService.h"

#include "app/AppConfig.h"
#include "app/AppController.h"
#include "platform/core/Log.h"
#include "services/infrastructure/ads/AdvertyAdAdapter.h"
#include "services/infrastructure/ads/AppLovinMaxAdAdapter.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Ads {
namespace {

using Tessaly::Services::Ads::KAdType;

}  // namespace

AdService::AdService() = default;

// The adapters go before the framework part, which only points at them.
AdService::~AdService() = default;

void AdService::LogLifeCycle(const char* step) const {
    Platform::Log::Info("[" + ClassName() + "] - " + step);
}

void AdService::LoadRewardedVideo() {
    if (Tessaly::Services::Ads::KAdAdapter* adapter = Adapter(KAdType::Rewarded)) {
        adapter->LoadRewardedAd();
        return;
    }
    // Only before build: the rewarded adapter is registered at build.
    LogStep("LoadRewardedVideo - Adapter couldn't be found!");
}

void AdService::OnBuild() {
    LogLifeCycle("OnBuild");
    const App::AppConfig config = App::AppConfig::Current();
    _maxAdapter = std::make_unique<AppLovinMaxAdAdapter>();
    _maxAdapter->MAX_SDK_KEY = config.MaxSdkKey;
    _maxAdapter->REWARDED_AD_UNIT_ID = config.MaxRewardedAdUnitId;
    _maxAdapter->INTERSTITIAL_AD_UNIT_ID = config.MaxInterstitialAdUnitId;
    _advertyAdapter = std::make_unique<AdvertyAdAdapter>();
    _advertyAdapter->SetSettings(config.AdvertyApiKey, config.AdvertyTestMode);
    SetAdapter(KAdType::Rewarded, _maxAdapter.get());
    SetAdapter(KAdType::Interstitial, _maxAdapter.get());
    SetAdapter(KAdType::Embedded, _advertyAdapter.get());
}

void AdService::OnBegin() {
    LogLifeCycle("OnBegin");
    AddEvents();
    // The mediation adapter stands under two kinds: its second begin finds it begun.
    for (const auto& entry : Adapters()) entry.second->Begin();
}

void AdService::OnReBegin() {
    LogLifeCycle("OnReBegin");
}

void AdService::OnEnd() {
    LogLifeCycle("OnEnd");
    for (const auto& entry : Adapters()) entry.second->End();
    RemoveEvents();
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Ads
