/*
 * Connects the MAX SDK to the framework's advert adapter: the show and load hooks pass requests
 * down to MaxSdk, and the SDK's callbacks come back up as framework events. Beginning subscribes
 * the callbacks and starts the SDK, whose initialised callback asks for the first advert of each
 * kind. After that, every failed load, failed display and dismissal asks for the next advert of
 * the same kind. The SDK key and both ad unit ids must be set before begin. _hasBegun keeps begin
 * and end from running twice in a row.
 */
#include "services/infrastructure/ads/AppLovinMaxAdAdapter.h"

#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/sdk/MaxSdk.h"
#include "platform/time/DateTime.h"
#include "services/infrastructure/ads/AdImpressionData.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Ads {
namespace {

using Platform::MaxAdInfo;
using Platform::MaxErrorInfo;
using Platform::MaxSdk;

// Shared by both revenue callbacks, so rewarded and interstitial impressions carry the same
// fields. Currency and platform are constants; the rest is copied from the SDK's data.
AdImpressionData ImpressionOf(const MaxAdInfo& adInfo) {
    AdImpressionData data;
    data.Revenue = adInfo.Revenue;
    data.Placement = adInfo.Placement;
    data.Precision = adInfo.RevenuePrecision;
    data.AdNetwork = adInfo.NetworkName;
    data.Currency = "USD";
    data.AdUnit = adInfo.AdUnitIdentifier;
    data.AdFormat = adInfo.AdFormat;
    data.AdPlatform = "AppLovinMax";
    return data;
}

// Falls back to the number when the code has no name: an unnamed code 1234 gives "1234", so the
// text is not empty for codes the enum does not know.
std::string CodeName(const MaxErrorInfo& errorInfo) {
    const std::string_view name = Platform::EnumName(errorInfo.Code);
    return name.empty() ? std::to_string(static_cast<int>(errorInfo.Code)) : std::string(name);
}

}  // namespace

// Ending the adapter drops the SDK subscriptions; one still in place here (the service was
// never ended) goes with the adapter's lifetime.
AppLovinMaxAdAdapter::~AppLovinMaxAdAdapter() {
    // A virtual call made in a destructor goes no further down than this class, so this runs the
    // OnRemoveEvents() below.
    if (_hasBegun) OnRemoveEvents();
}

void AppLovinMaxAdAdapter::OnBegin() {
    // The service registers this object under two advert kinds and begins each entry. Without this
    // check the second begin would add every subscription again and start the SDK twice.
    if (_hasBegun) return;
    _hasBegun = true;
    // Subscribing comes before InitializeSdk(), so the initialised callback, which asks for the
    // first adverts, cannot be missed.
    AddEvents();
    MaxSdk::SetSdkKey(MAX_SDK_KEY);
    MaxSdk::InitializeSdk();
}

void AppLovinMaxAdAdapter::OnEnd() {
    // The counterpart of the check in OnBegin(): the first end unsubscribes, the second finds
    // nothing to do. Clearing the flag lets a later begin subscribe again.
    if (!_hasBegun) return;
    _hasBegun = false;
    RemoveEvents();
}

void AppLovinMaxAdAdapter::OnPause(bool isPaused) {
    Platform::Log::Info("[{0}] - OnPause: (IsPaused: {1})", ClassName(), isPaused ? "True" : "False");
}

// All subscriptions go into one container, which is what lets OnRemoveEvents() drop them with a
// single Clear(); one made outside it would stay behind. Both kinds share the same set of
// callbacks, except that only rewarded adverts have a received-reward one.
void AppLovinMaxAdAdapter::OnAddEvents() {
    _subscriptions.Add(MaxSdk::OnSdkInitializedEvent(), this, &AppLovinMaxAdAdapter::OnMaxSdkInitialized);
    Platform::MaxAdCallbacks& rewarded = MaxSdk::Rewarded();
    _subscriptions.Add(rewarded.OnAdLoadedEvent, this, &AppLovinMaxAdAdapter::OnRewardedAdLoaded);
    _subscriptions.Add(rewarded.OnAdLoadFailedEvent, this, &AppLovinMaxAdAdapter::OnRewardedAdLoadFailed);
    _subscriptions.Add(rewarded.OnAdDisplayFailedEvent, this,
                       &AppLovinMaxAdAdapter::OnRewardedAdFailedToDisplay);
    _subscriptions.Add(rewarded.OnAdDisplayedEvent, this, &AppLovinMaxAdAdapter::OnRewardedAdDisplayed);
    _subscriptions.Add(rewarded.OnAdClickedEvent, this, &AppLovinMaxAdAdapter::OnRewardedAdClicked);
    _subscriptions.Add(rewarded.OnAdHiddenEvent, this, &AppLovinMaxAdAdapter::OnRewardedAdDismissed);
    _subscriptions.Add(rewarded.OnAdReceivedRewardEvent, this,
                       &AppLovinMaxAdAdapter::OnRewardedAdReceivedReward);
    _subscriptions.Add(rewarded.OnAdRevenuePaidEvent, this, &AppLovinMaxAdAdapter::OnRewardedAdRevenuePaid);
    Platform::MaxAdCallbacks& interstitial = MaxSdk::Interstitial();
    _subscriptions.Add(interstitial.OnAdLoadedEvent, this, &AppLovinMaxAdAdapter::OnInterstitialLoaded);
    _subscriptions.Add(interstitial.OnAdLoadFailedEvent, this,
                       &AppLovinMaxAdAdapter::OnInterstitialLoadFailed);
    _subscriptions.Add(interstitial.OnAdDisplayFailedEvent, this,
                       &AppLovinMaxAdAdapter::OnInterstitialFailedToDisplay);
    _subscriptions.Add(interstitial.OnAdDisplayedEvent, this,
                       &AppLovinMaxAdAdapter::OnInterstitialAdDisplayed);
    _subscriptions.Add(interstitial.OnAdClickedEvent, this, &AppLovinMaxAdAdapter::OnInterstitialAdClicked);
    _subscriptions.Add(interstitial.OnAdHiddenEvent, this, &AppLovinMaxAdAdapter::OnInterstitialDismissed);
    _subscriptions.Add(interstitial.OnAdRevenuePaidEvent, this,
                       &AppLovinMaxAdAdapter::OnInterstitialRevenuePaid);
}

void AppLovinMaxAdAdapter::OnRemoveEvents() {
    _subscriptions.Clear();
}

void AppLovinMaxAdAdapter::OnMaxSdkInitialized() {
    Platform::Log::Info("OnMaxSdkInitialized");
    Platform::Log::Info("OnInitialized - MAX SDK Initialized");
    // The first loads wait for this callback instead of following InitializeSdk() directly,
    // because the SDK has to be ready before it is asked for adverts.
    LoadRewardedAd();
    LoadInterstitialAd();
}

// --- advert hooks ---

bool AppLovinMaxAdAdapter::OnAllowShowRewardedVideo(const std::string&) {
    // Readiness belongs to the ad unit, so the placement name plays no part in the answer.
    const bool ready = MaxSdk::IsRewardedAdReady(REWARDED_AD_UNIT_ID);
    Platform::Log::Info("[{0}] - OnAllowShowRewardedVideo: (Result: {1})", ClassName(),
                        ready ? "True" : "False");
    return ready;
}

void AppLovinMaxAdAdapter::OnShowRewardedAd(const std::string& placementName) {
    Platform::Log::Info("[" + ClassName() + "] - OnShowRewardedAd: (PlacementName: " + placementName + ")");
    // The SDK hands the placement name back in the advert info, which is where the click, reward
    // and revenue callbacks below take it from.
    MaxSdk::ShowRewardedAd(REWARDED_AD_UNIT_ID, placementName);
}

void AppLovinMaxAdAdapter::OnLoadRewardedAd() {
    Platform::Log::Info("[" + ClassName() + "] - OnLoadRewardedAd");
    // Only starts the request; the outcome arrives later in OnRewardedAdLoaded() or
    // OnRewardedAdLoadFailed().
    MaxSdk::LoadRewardedAd(REWARDED_AD_UNIT_ID);
}

bool AppLovinMaxAdAdapter::OnAllowShowInterstitialAd(const std::string&) {
    const bool ready = MaxSdk::IsInterstitialReady(INTERSTITIAL_AD_UNIT_ID);
    Platform::Log::Info("[{0}] - OnAllowShowInterstitialAd: (Result: {1})", ClassName(),
                        ready ? "True" : "False");
    return ready;
}

void AppLovinMaxAdAdapter::OnShowInterstitialAd(const std::string& placementName) {
    Platform::Log::Info("[" + ClassName() + "] - OnShowInterstitialAd: (PlacementName: " + placementName +
                        ")");
    MaxSdk::ShowInterstitial(INTERSTITIAL_AD_UNIT_ID, placementName);
}

void AppLovinMaxAdAdapter::OnLoadInterstitialAd() {
    Platform::Log::Info("[" + ClassName() + "] - OnLoadInterstitialAd");
    // As with rewarded adverts, the outcome comes through the loaded or load-failed callback.
    MaxSdk::LoadInterstitial(INTERSTITIAL_AD_UNIT_ID);
}

// --- rewarded callbacks ---

void AppLovinMaxAdAdapter::OnRewardedAdLoaded(const std::string&, const MaxAdInfo&) {
    Platform::Log::Info("Rewarded ad loaded");
    // Only the first rewarded load also asks for an interstitial; later ones just raise the event.
    if (!_initialRewardedAdLoaded) {
        _initialRewardedAdLoaded = true;
        LoadInterstitialAd();
    }
    RaiseOnRewardedVideoStateChangedEvent(true);
}

void AppLovinMaxAdAdapter::OnRewardedAdLoadFailed(const std::string&, const MaxErrorInfo&) {
    // Listeners hear of the failure before the new request goes out. No state-changed event is
    // raised here, so a view waiting for that one hears nothing until a load succeeds.
    RaiseOnRewardedVideoFailedEvent();
    LoadRewardedAd();
}

void AppLovinMaxAdAdapter::OnRewardedAdFailedToDisplay(const std::string&, const MaxErrorInfo& errorInfo,
                                                       const MaxAdInfo&) {
    // The same event as for a failed load, without arguments, so listeners cannot tell the two
    // apart; only the log line below gives the error code.
    RaiseOnRewardedVideoFailedEvent();
    Platform::Log::Info("Rewarded ad failed to display with error code: " + CodeName(errorInfo));
    LoadRewardedAd();
}

void AppLovinMaxAdAdapter::OnRewardedAdDisplayed(const std::string&, const MaxAdInfo&) {
    Platform::Log::Info("Rewarded ad displayed");
    // The SDK's "displayed" becomes the framework's "opened"; the callbacks here raise no separate
    // started or ended event.
    RaiseOnRewardedVideoOpenedEvent();
}

void AppLovinMaxAdAdapter::OnRewardedAdClicked(const std::string&, const MaxAdInfo& adInfo) {
    Platform::Log::Info("Rewarded ad clicked");
    RaiseOnRewardedVideoClickedEvent(adInfo.Placement);
}

void AppLovinMaxAdAdapter::OnRewardedAdDismissed(const std::string&, const MaxAdInfo&) {
    Platform::Log::Info("Rewarded ad dismissed");
    // The next advert is asked for before anybody hears of the close.
    LoadRewardedAd();
    RaiseOnRewardedVideoClosedEvent();
}

void AppLovinMaxAdAdapter::OnRewardedAdReceivedReward(const std::string&, const Platform::MaxReward&,
                                                      const MaxAdInfo& adInfo) {
    Platform::Log::Info("Rewarded ad received reward");
    // The SDK's reward value is not passed on: listeners get the placement name and must work out
    // from it what to grant. This event is separate from the close, so a close alone does not mean
    // that a reward was earned.
    RaiseOnRewardedVideoSuccessEvent(adInfo.Placement);
}

void AppLovinMaxAdAdapter::OnRewardedAdRevenuePaid(const std::string&, const MaxAdInfo& adInfo) {
    Platform::Log::Info("Rewarded ad revenue paid");
    // The advert unit id stays out of the log.
    Platform::Log::Info(
        "[{0}] - Revenue: (Time: {1}, Format: {2}, Network: {3}, Currency: USD, Revenue: {4}, Placement: "
        "{5}, "
        "Precision: {6})",
        ClassName(), Platform::DateTime::UtcNow().ToString("MM/dd/yyyy HH:mm:ss"), adInfo.AdFormat,
        adInfo.NetworkName, adInfo.Revenue, adInfo.Placement, adInfo.RevenuePrecision);
    // Listeners get the revenue figures through this event, in the same form as for interstitials.
    RaiseOnAdImpressionSuccessEvent(ImpressionOf(adInfo));
}

// --- interstitial callbacks ---

void AppLovinMaxAdAdapter::OnInterstitialLoaded(const std::string&, const MaxAdInfo&) {
    Platform::Log::Info("OnInterstitialLoaded");
    RaiseOnInterstitialReadyEvent();
}

void AppLovinMaxAdAdapter::OnInterstitialLoadFailed(const std::string&, const MaxErrorInfo& errorInfo) {
    // Unlike the rewarded failure event, this one carries the error code and message to its
    // listeners.
    RaiseOnInterstitialLoadFailEvent(CodeName(errorInfo), errorInfo.Message);
    LoadInterstitialAd();
}

void AppLovinMaxAdAdapter::OnInterstitialFailedToDisplay(const std::string&, const MaxErrorInfo& errorInfo,
                                                         const MaxAdInfo&) {
    Platform::Log::Info("Interstitial failed to display with error code: " + CodeName(errorInfo));
    // The next advert is requested before the event is raised, the reverse of the order in
    // OnInterstitialLoadFailed().
    LoadInterstitialAd();
    RaiseOnInterstitialShowFailEvent(CodeName(errorInfo), errorInfo.Message);
}

void AppLovinMaxAdAdapter::OnInterstitialAdDisplayed(const std::string&, const MaxAdInfo& adInfo) {
    Platform::Log::Info("OnInterstitialAdDisplayed: " + adInfo.NetworkName);
    RaiseOnInterstitialOpenedEvent();
}

void AppLovinMaxAdAdapter::OnInterstitialAdClicked(const std::string&, const MaxAdInfo& adInfo) {
    Platform::Log::Info("OnInterstitialAdClicked: " + adInfo.NetworkName);
    RaiseOnInterstitialClickedEvent();
}

void AppLovinMaxAdAdapter::OnInterstitialDismissed(const std::string&, const MaxAdInfo&) {
    Platform::Log::Info("Interstitial dismissed");
    // The same order as for a dismissed rewarded advert: the next request is already out when
    // listeners hear of the close.
    LoadInterstitialAd();
    RaiseOnInterstitialClosedEvent();
}

void AppLovinMaxAdAdapter::OnInterstitialRevenuePaid(const std::string&, const MaxAdInfo& adInfo) {
    Platform::Log::Info("Interstitial revenue paid");
    // The log line above holds no figures, so for interstitials the revenue details travel only in
    // this event.
    RaiseOnAdImpressionSuccessEvent(ImpressionOf(adInfo));
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Ads
