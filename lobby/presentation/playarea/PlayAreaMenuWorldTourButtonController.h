#pragma once

#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "lobby/presentation/playarea/PlayAreaMenuWorldTourButtonModel.h"
#include "lobby/presentation/playarea/PlayAreaMenuWorldTourButtonView.h"
#include "platform/core/Subscriptions.h"
#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::Swishvale::Lobby {

// Reports the World Tour button's press ("PlayAreaWorldTour") and takes the lobby to the home
// tab's events page with the World Tour pass chosen. The play area puts the pass in the model
// before it shows the button.
class PlayAreaMenuWorldTourButtonController
    : public Tessaly::Mvc::KController<PlayAreaMenuWorldTourButtonModel, PlayAreaMenuWorldTourButtonView> {
public:
    static constexpr const char* BUTTON_NAME =
        Infrastructure::Services::Analytics::FirebaseAnalyticHelper::ButtonPlayAreaWorldTour;

    void OnBtnWorldTourClicked(Core::KEventSender sender, const Core::KEventArgs& e);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
