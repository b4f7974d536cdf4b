#pragma once

#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "lobby/presentation/courtmenu/NormalModeMenuCourtModel.h"
#include "lobby/presentation/courtmenu/NormalModeMenuCourtView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Lobby {

// One court card's controller: Play and the advert button lead into the matchmaking
// manager's request for this court. Play shows the card's spinner, which the normal-mode
// module's failure event turns off again; the advert road shows none.
class NormalModeMenuCourtController
    : public Tessaly::Mvc::KController<NormalModeMenuCourtModel, NormalModeMenuCourtView> {
public:
    void OnBtnPlayClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBtnWatchAdClicked(Core::KEventSender sender, const Core::KEventArgs& e);

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    // False (after the no-connection toast) without internet.
    static bool CheckInternet(const char* step);

    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
