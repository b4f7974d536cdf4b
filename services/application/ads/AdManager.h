#pragma once

#include "framework/core/KManagerBehaviour.h"

namespace Tessaly::Swishvale::Application::Managers {

// Whether a rewarded or interstitial advert is on its way to the screen or showing.
enum class AdActivationState : int { Disabled = 0, Enabled = 1 };

// The advert manager as the rest of the app sees it: whether a full-screen advert is
// showing, and the exit and enter handling around it. Showing and placing adverts comes with
// the advert networks; until then nothing in the game starts an advert.
//
// Around every full-screen advert the manager runs the app's exit handling (not a quit) just
// before the advert, then marks it showing, so the platform's pause and resume notifications
// that the advert causes do nothing; when it closes it clears the mark and runs the enter
// handling as coming from an advert (which never restarts a match).
class AdManager : public Core::Managers::KManagerBehaviour {
public:
    bool OnAdShowing() const { return _onAdShowing; }
    AdActivationState ActivationState() const { return _activationState; }

    // A rewarded or interstitial advert is about to show.
    void OnFullScreenAdShowing();
    // That advert has closed (rewarded, skipped or failed).
    void OnFullScreenAdClosed();

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    bool _onAdShowing = false;
    AdActivationState _activationState = AdActivationState::Disabled;
};

}  // namespace Tessaly::Swishvale::Application::Managers
