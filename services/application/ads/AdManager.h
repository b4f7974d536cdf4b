#pragma once

#include <functional>

#include "common/AdPlacementName.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManagerBehaviour.h"

namespace Tessaly::Swishvale::Application::Managers {

// Whether a rewarded or interstitial advert is on its way to the screen or showing.
enum class AdActivationState : int { Disabled = 0, Enabled = 1 };

// The availability of rewarded adverts changed; `IsAvailable` is the new answer.
struct RewardedAdStateChangedEventArgs : Core::KEventArgs {
    bool IsAvailable = false;
};

// The advert manager as the rest of the app sees it: whether a full-screen advert is
// showing, the exit and enter handling around it, and the rewarded adverts.
//
// Around every full-screen advert the manager runs the app's exit handling (not a quit) just
// before the advert, then marks it showing, so the platform's pause and resume notifications
// that the advert causes do nothing; when it closes it clears the mark and runs the enter
// handling as coming from an advert (which never restarts a match).
//
// Rewarded adverts, the one seam every offer that pays with an advert goes through (the
// last-chance box, the court entry, the box skips):
//   IsRewardedVideoAvailable  ask first; the button of the offer follows the answer.
//   LoadRewardedVideo         ask for one when none is ready.
//   ShowRewardVideoAd         shows one; when it closes, exactly one of the two callbacks
//                             runs: the success one when the reward was earned, else the closed
//                             one. With no advert ready it shows nothing and runs NEITHER, so a
//                             caller that waits under an overlay asks IsRewardedVideoAvailable
//                             just before and lets go when the answer is no.
//   OnRewardedAdStateChangedEvent  raised whenever the availability changes.
// The advert networks are not built: this manager answers "no advert" (each call one skip
// line). A network, or a test, derives from it and overrides the three operations, raising the
// event through RaiseRewardedAdStateChanged. Callbacks may run on a later frame, after the
// caller's view was hidden or destroyed: capture a weak reference, never `this`.
class AdManager : public Core::Managers::KManagerBehaviour {
public:
    using Callback = std::function<void()>;

    Core::KEventHandler<RewardedAdStateChangedEventArgs> OnRewardedAdStateChangedEvent;

    bool OnAdShowing() const { return _onAdShowing; }
    AdActivationState ActivationState() const { return _activationState; }

    // A rewarded or interstitial advert is about to show.
    void OnFullScreenAdShowing();
    // That advert has closed (rewarded, skipped or failed).
    void OnFullScreenAdClosed();

    // True when the device has internet and a rewarded advert is ready for the placement.
    virtual bool IsRewardedVideoAvailable(Common::AdPlacementName placement);
    virtual void LoadRewardedVideo();
    virtual void ShowRewardVideoAd(Common::AdPlacementName placement, Callback onRewardedVideoSuccess,
                                   Callback onRewardedVideoClosed);

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

    // Raises OnRewardedAdStateChangedEvent with the manager as sender.
    void RaiseRewardedAdStateChanged(bool isAvailable);

private:
    bool _onAdShowing = false;
    AdActivationState _activationState = AdActivationState::Disabled;
};

}  // namespace Tessaly::Swishvale::Application::Managers
