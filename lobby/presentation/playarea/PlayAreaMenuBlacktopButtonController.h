#pragma once

#include "framework/core/KController.h"
#include "lobby/presentation/playarea/PlayAreaMenuBlacktopButtonModel.h"
#include "lobby/presentation/playarea/PlayAreaMenuBlacktopButtonView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Lobby {

// The Blacktop button's controller: a press initialises Blacktop with the backend (offline:
// the no-connection toast only); the answer to its own request opens the play area's Blacktop
// screen with "Menu_Button_Click" "Blacktop". An initialisation another part asked for opens
// nothing; a failure only removes the waiting marker.
class PlayAreaMenuBlacktopButtonController
    : public Tessaly::Mvc::KController<PlayAreaMenuBlacktopButtonModel, PlayAreaMenuBlacktopButtonView> {
public:
    static constexpr const char* BUTTON_NAME = "Blacktop";

    bool IsBlacktopInitializeRequestedFromButton() const { return _isBlacktopInitializeRequestedFromButton; }

    void OnBtnBlacktopClicked();
    void OnBlacktopInitializeRequestSucceeded();
    void OnBlacktopInitializeRequestFailed();

protected:
    void OnShow() override { _isBlacktopInitializeRequestedFromButton = false; }
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    void SetWaitingResponse(bool on);

    bool _isBlacktopInitializeRequestedFromButton = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
