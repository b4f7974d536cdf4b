#pragma once

#include <functional>
#include <string>

#include "common/AdPlacementName.h"
#include "framework/ads/KAdServiceEventArgs.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManagerBehaviour.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Ads {
class AdService;
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Ads

namespace Tessaly::Swishvale::Application::Managers {

// Whether a rewarded or interstitial advert is on its way to the screen or showing.
enum class AdActivationState : int { Disabled = 0, Enabled = 1 };

// The availability of rewarded adverts changed; `IsAvailable` is the new answer.
struct RewardedAdStateChangedEventArgs : Core::KEventArgs {
    bool IsAvailable = false;
};

// The game's one entry point for adverts, `Ad` of the app manager container (on its own
// scene object). It talks to the advert service (`Ad` of the service container), never to a
// network.
//
// Around every full-screen advert it runs the app's exit handling (not a quit) just before
// the advert, then marks it showing, so the pause and resume the advert causes do nothing;
// when it closes it clears the mark and runs the enter handling as coming from an advert
// (which never restarts a match). While the advert is open the three audio switches
// ("Music", "MusicCourt", "Sfx") are off; their values from before are kept in the settings
// store until the close puts them back, so an app killed during an advert gets them back at
// the next begin.
//
// Rewarded adverts:
//   IsRewardedVideoAvailable  ask first; the button of the offer follows the answer.
//   LoadRewardedVideo         ask for one when none is ready.
//   ShowRewardVideoAd         shows one; when it closes, exactly one of the two callbacks runs:
//                             the success one when the reward was earned, else the closed one
//                             (a reward the network reports after the close runs success after
//                             closed). With no network or no advert ready it shows nothing and
//                             runs NEITHER, so a caller that waits under an overlay asks
//                             IsRewardedVideoAvailable just before. An advert that fails to
//                             display ends as a close without reward.
//   OnRewardedAdStateChangedEvent  raised when a rewarded advert becomes available.
// Interstitials: AllowShowInterstitialVideo (the gate: no-ads period, bought no-ads, career
// matches, valuable player), IsInterstitialVideoAvailable, then ShowInterstitialVideo; an
// interstitial always ends through its closed callback.
//
// Callbacks may run on a later frame, after the caller's view was hidden or destroyed:
// capture a weak reference, never `this`. Main thread only.
class AdManager : public Core::Managers::KManagerBehaviour {
public:
    using Callback = std::function<void()>;

    // The settings-store key that holds the audio switches saved while an advert is open.
    static constexpr const char* SAVED_AUDIO_SETTINGS = "AdManager.SavedAudioSettings";

    Core::KEventHandler<RewardedAdStateChangedEventArgs> OnRewardedAdStateChangedEvent;

    bool OnAdShowing() const { return _onAdShowing; }
    AdActivationState ActivationState() const { return _activationState; }
    Common::AdPlacementName CurrentAdPlacementName() const { return _currentAdPlacementName; }

    // The exit handling, then the showing mark; the first half of every full-screen advert.
    void OnFullScreenAdShowing();
    // The showing mark off, then the enter handling (from an advert), and Disabled.
    void OnFullScreenAdClosed();

    // --- rewarded ---
    // False without network; else whether the service has a rewarded advert for the placement.
    virtual bool IsRewardedVideoAvailable(Common::AdPlacementName placement);
    virtual void LoadRewardedVideo();
    virtual void ShowRewardVideoAd(Common::AdPlacementName placement, Callback onRewardedVideoSuccess,
                                   Callback onRewardedVideoClosed);

    // --- interstitial ---
    // The gate, first false term deciding: a running free no-ads period, bought no-ads, fewer
    // career matches than the config's MatchCount, a valuable player.
    bool AllowShowInterstitialVideo();
    bool IsInterstitialVideoAvailable(Common::AdPlacementName placement);
    void ShowInterstitialVideo(Common::AdPlacementName placement, Callback onInterstitialVideoSuccess,
                               Callback onInterstitialVideoClosed);
    void LoadInterstitialVideo();

    // --- in-scene adverts (no caller: the in-scene network refuses every request, so nothing
    // shows and the callbacks never run) ---
    void LoadEmbeddedAd();
    bool AllowShowEmbeddedAd();
    // False without network.
    bool IsEmbeddedAdAvailable();
    void ShowEmbeddedAd(Callback onEmbeddedAdSuccess, Callback onEmbeddedAdClosed);

    // With no advert showing: the kind's success callback when the reward was earned, else
    // its closed one.
    void CheckRewardedVideoResult();
    void CheckInterstitialVideoResult();

protected:
    void OnBuild() override {}
    // Puts back the audio switches a killed advert left off; takes the service; asks for the
    // first interstitial.
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}
    void OnAppPause(bool paused) override;

    // Raises OnRewardedAdStateChangedEvent with the manager as sender.
    void RaiseRewardedAdStateChanged(bool isAvailable);

private:
    using AdService = Infrastructure::Services::Ads::AdService;
    // Which full-screen advert this manager asked the service to show and has not seen end.
    enum class ShownKind { None, Rewarded, Interstitial };

    // Shows the advert of the kind once the checks have passed.
    void BeginShow(ShownKind kind, Common::AdPlacementName placement);
    // The open of either kind: the showing mark and the audio off.
    void OnFullScreenAdOpened();
    // The close of either kind (or a display failure): idle again, the audio back, one callback.
    void EndShow();
    void SaveAndMuteAudio();
    void RestoreAudio();

    void OnAdImpressionSuccess(Core::KEventSender,
                               const Tessaly::Services::Ads::KAdServiceAdImpressionSuccessEventArgs& e);
    void OnRewardedVideoSuccess(Core::KEventSender,
                                const Tessaly::Services::Ads::KAdServiceRewardedVideoSuccessEventArgs&);
    void OnRewardedVideoOpened(Core::KEventSender,
                               const Tessaly::Services::Ads::KAdServiceRewardedVideoOpenedEventArgs&);
    void OnRewardedVideoClosed(Core::KEventSender,
                               const Tessaly::Services::Ads::KAdServiceRewardedVideoClosedEventArgs&);
    void OnRewardedVideoFailed(Core::KEventSender,
                               const Tessaly::Services::Ads::KAdServiceRewardedVideoFailedEventArgs&);
    void OnRewardedVideoStateChanged(
        Core::KEventSender, const Tessaly::Services::Ads::KAdServiceRewardedVideoStateChangedEventArgs& e);
    void OnRewardedVideoClicked(Core::KEventSender,
                                const Tessaly::Services::Ads::KAdServiceRewardedVideoClickedEventArgs& e);
    void OnInterstitialReady(Core::KEventSender,
                             const Tessaly::Services::Ads::KAdServiceInterstitialReadyEventArgs&);
    void OnInterstitialLoadFail(Core::KEventSender,
                                const Tessaly::Services::Ads::KAdServiceInterstitialLoadFailEventArgs&);
    void OnInterstitialOpened(Core::KEventSender,
                              const Tessaly::Services::Ads::KAdServiceInterstitialOpenedEventArgs&);
    void OnInterstitialClosed(Core::KEventSender,
                              const Tessaly::Services::Ads::KAdServiceInterstitialClosedEventArgs&);
    void OnInterstitialShowSuccess(Core::KEventSender,
                                   const Tessaly::Services::Ads::KAdServiceInterstitialSuccessEventArgs&);
    void OnInterstitialShowFail(Core::KEventSender,
                                const Tessaly::Services::Ads::KAdServiceInterstitialShowFailEventArgs&);
    void OnInterstitialClicked(Core::KEventSender,
                               const Tessaly::Services::Ads::KAdServiceInterstitialClickedEventArgs&);
    void OnEmbeddedAdReady(Core::KEventSender,
                           const Tessaly::Services::Ads::KAdServiceEmbeddedAdReadyEventArgs&);
    void OnEmbeddedAdLoadFail(Core::KEventSender,
                              const Tessaly::Services::Ads::KAdServiceEmbeddedAdLoadFailEventArgs&);
    void OnEmbeddedAdShowFail(Core::KEventSender,
                              const Tessaly::Services::Ads::KAdServiceEmbeddedAdShowFailEventArgs&);
    void OnEmbeddedAdSuccess(Core::KEventSender,
                             const Tessaly::Services::Ads::KAdServiceEmbeddedAdSuccessEventArgs&);

    Callback _onRewardedVideoSuccess;
    Callback _onRewardedVideoClosed;
    Callback _onInterstitialVideoSuccess;
    Callback _onInterstitialVideoClosed;
    Callback _onEmbeddedAdSuccess;
    Callback _onEmbeddedAdClosed;
    bool _initialMusicSettings = false;
    bool _initialMusicCourt = false;
    bool _initialSfx = false;
    // The service this manager subscribed to at register; the same one is unsubscribed.
    Platform::Weak<AdService> _adService;
    Platform::Subscriptions _subscriptions;
    bool _onAdShowing = false;
    AdActivationState _activationState = AdActivationState::Disabled;
    Common::AdPlacementName _currentAdPlacementName = Common::AdPlacementName::ENTER_COURT;
    bool _isSuccess = false;
    ShownKind _shownKind = ShownKind::None;
    // The shown advert has opened (the audio is off).
    bool _opened = false;
};

}  // namespace Tessaly::Swishvale::Application::Managers
