#include "services/application/ads/AdManager.h"

#include "app/IAppController.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::Application::Managers {

void AdManager::OnFullScreenAdShowing() {
    _activationState = AdActivationState::Enabled;
    // The exit handling must run before the flag is set, or it would skip itself.
    if (App::IAppController* controller = App::IAppController::Instance())
        controller->ExitApp(false);
    else
        Core::Missing("AdManager", "OnFullScreenAdShowing", "AppController");
    _onAdShowing = true;
}

void AdManager::OnFullScreenAdClosed() {
    _onAdShowing = false;
    _activationState = AdActivationState::Disabled;
    if (App::IAppController* controller = App::IAppController::Instance())
        controller->EnterApp(true);
    else
        Core::Missing("AdManager", "OnFullScreenAdClosed", "AppController");
}

// --- rewarded adverts: no advert network yet, so never one ready ---

bool AdManager::IsRewardedVideoAvailable(Common::AdPlacementName) {
    Core::Missing("AdManager", "IsRewardedVideoAvailable", "AdvertNetwork");
    return false;
}

void AdManager::LoadRewardedVideo() {
    Core::Missing("AdManager", "LoadRewardedVideo", "AdvertNetwork");
}

void AdManager::ShowRewardVideoAd(Common::AdPlacementName, Callback, Callback) {
    // Nothing is ready to show, so neither callback runs.
    Core::Missing("AdManager", "ShowRewardVideoAd", "AdvertNetwork");
}

void AdManager::RaiseRewardedAdStateChanged(bool isAvailable) {
    RewardedAdStateChangedEventArgs args;
    args.IsAvailable = isAvailable;
    Extensions::KExtensions::Raise(OnRewardedAdStateChangedEvent, this, args);
}

}  // namespace Tessaly::Swishvale::Application::Managers
