#include "services/application/ads/AdManager.h"

#include "app/IAppController.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Application::Managers {

void AdManager::OnFullScreenAdShowing() {
    _activationState = AdActivationState::Enabled;
    // The exit handling must run before the flag is set, or it would skip itself.
    if (App::IAppController* controller = App::IAppController::Instance())
        controller->ExitApp(false);
    else
        Platform::Log::Info("[AdManager] - OnFullScreenAdShowing: AppController is missing, ExitApp skipped");
    _onAdShowing = true;
}

void AdManager::OnFullScreenAdClosed() {
    _onAdShowing = false;
    _activationState = AdActivationState::Disabled;
    if (App::IAppController* controller = App::IAppController::Instance())
        controller->EnterApp(true);
    else
        Platform::Log::Info("[AdManager] - OnFullScreenAdClosed: AppController is missing, EnterApp skipped");
}

}  // namespace Tessaly::Swishvale::Application::Managers
