/*
 * Carries an advert adapter's traffic both ways: show requests go down to the derived adapter's
 * hooks, and the SDK's news goes up to subscribers. A show asks the allow hook of its kind first
 * and runs the show hook only on a yes. Each raising method hands its event and values to one
 * shared template, which builds the record and names the adapter as sender. No call order is
 * checked: a closed event can be raised without an opened one.
 */
#include "framework/ads/KAdAdapter.h"

#include <utility>

#include "framework/core/KExtensions.h"

namespace Tessaly::Services::Ads {
namespace {

// One record for all subscribers, made only when somebody listens.
template <typename TArgs, typename... Values>
void RaiseIfHeard(Core::KEventHandler<TArgs>& event, KAdAdapter* sender, Values&&... values) {
    // Tested before the record is built, so without a subscriber the forwarded values are neither
    // copied nor moved from.
    if (!event.HasHandlers()) return;
    // The record is local to this call: a handler that needs its values later has to copy them,
    // since a kept reference would dangle.
    const TArgs args(std::forward<Values>(values)...);
    event.Raise(sender, args);
}

}  // namespace

// KAdService calls the two hooks itself instead of coming through here, so a change to this gate
// has to be made in its ShowRewardedVideo as well.
bool KAdAdapter::ShowRewardedVideo(const std::string& placementName) {
    if (!OnAllowShowRewardedVideo(placementName)) return false;
    OnShowRewardedAd(placementName);
    return true;
}

bool KAdAdapter::ShowInterstitialAd(const std::string& placementName) {
    if (!OnAllowShowInterstitialAd(placementName)) return false;
    OnShowInterstitialAd(placementName);
    return true;
}

bool KAdAdapter::ShowEmbeddedAd(const std::string& placementName) {
    if (!OnAllowShowEmbeddedAd(placementName)) return false;
    OnShowEmbeddedAd(placementName);
    return true;
}

void KAdAdapter::RaiseOnAdImpressionSuccessEvent(std::any data) {
    // Offers the payload as an rvalue, so the record can take it over; with no subscriber it is
    // simply dropped when this call returns.
    RaiseIfHeard(OnAdImpressionSuccessEvent, this, std::move(data));
}
void KAdAdapter::RaiseOnRewardedVideoStateChangedEvent(bool available) {
    RaiseIfHeard(OnRewardedVideoStateChangedEvent, this, available);
}
void KAdAdapter::RaiseOnRewardedVideoOpenedEvent() {
    RaiseIfHeard(OnRewardedVideoOpenedEvent, this);
}
void KAdAdapter::RaiseOnRewardedVideoStartedEvent() {
    RaiseIfHeard(OnRewardedVideoStartedEvent, this);
}
void KAdAdapter::RaiseOnRewardedVideoEndedEvent() {
    RaiseIfHeard(OnRewardedVideoEndedEvent, this);
}
void KAdAdapter::RaiseOnRewardedVideoClosedEvent() {
    RaiseIfHeard(OnRewardedVideoClosedEvent, this);
}
void KAdAdapter::RaiseOnRewardedVideoSuccessEvent(const std::string& placementName) {
    RaiseIfHeard(OnRewardedVideoSuccessEvent, this, placementName);
}
void KAdAdapter::RaiseOnRewardedVideoFailedEvent() {
    RaiseIfHeard(OnRewardedVideoFailedEvent, this);
}
void KAdAdapter::RaiseOnRewardedVideoClickedEvent(const std::string& placementName) {
    RaiseIfHeard(OnRewardedVideoClickedEvent, this, placementName);
}
void KAdAdapter::RaiseOnInterstitialReadyEvent() {
    RaiseIfHeard(OnInterstitialReadyEvent, this);
}
// Both texts have the same type, so swapping error and description would still compile; keep this
// order through to the record.
void KAdAdapter::RaiseOnInterstitialLoadFailEvent(const std::string& error, const std::string& description) {
    RaiseIfHeard(OnInterstitialLoadFailEvent, this, error, description);
}
void KAdAdapter::RaiseOnInterstitialShowSuccessEvent() {
    RaiseIfHeard(OnInterstitialShowSuccessEvent, this);
}
void KAdAdapter::RaiseOnInterstitialShowFailEvent(const std::string& error, const std::string& description) {
    RaiseIfHeard(OnInterstitialShowFailEvent, this, error, description);
}
void KAdAdapter::RaiseOnInterstitialClickedEvent() {
    RaiseIfHeard(OnInterstitialClickedEvent, this);
}
void KAdAdapter::RaiseOnInterstitialOpenedEvent() {
    RaiseIfHeard(OnInterstitialOpenedEvent, this);
}
void KAdAdapter::RaiseOnInterstitialClosedEvent() {
    RaiseIfHeard(OnInterstitialClosedEvent, this);
}
void KAdAdapter::RaiseOnEmbeddedAdReadyEvent() {
    RaiseIfHeard(OnEmbeddedAdReadyEvent, this);
}
void KAdAdapter::RaiseOnEmbeddedAdLoadFailEvent(const std::string& error, const std::string& description) {
    RaiseIfHeard(OnEmbeddedAdLoadFailEvent, this, error, description);
}
void KAdAdapter::RaiseOnEmbeddedAdSuccessEvent() {
    RaiseIfHeard(OnEmbeddedAdSuccessEvent, this);
}
void KAdAdapter::RaiseOnEmbeddedAdShowFailEvent(const std::string& error, const std::string& description) {
    RaiseIfHeard(OnEmbeddedAdShowFailEvent, this, error, description);
}

}  // namespace Tessaly::Services::Ads
