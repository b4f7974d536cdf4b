#pragma once

#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "lobby/presentation/playarea/PlayAreaMenuCasinoRoyaleButtonModel.h"
#include "lobby/presentation/playarea/PlayAreaMenuCasinoRoyaleButtonView.h"
#include "platform/core/Subscriptions.h"
#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::Swishvale::Lobby {

// Reports the Casino Royale button's press ("PlayAreaCasinoRoyale") and takes the lobby to the home
// tab's events page with the Casino Royale pass chosen. The play area puts the pass in the model
// before it shows the button.
class PlayAreaMenuCasinoRoyaleButtonController
    : public Tessaly::Mvc::KController<PlayAreaMenuCasinoRoyaleButtonModel,
                                       PlayAreaMenuCasinoRoyaleButtonView> {
public:
    static constexpr const char* BUTTON_NAME =
        Infrastructure::Services::Analytics::FirebaseAnalyticHelper::ButtonPlayAreaCasinoRoyale;

    void OnBtnCasinoRoyaleClicked(Core::KEventSender sender, const Core::KEventArgs& e);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
