#include "services/application/ads/AdManager.h"

#include "app/IAppController.h"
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

}  // namespace Tessaly::Swishvale::Application::Managers
