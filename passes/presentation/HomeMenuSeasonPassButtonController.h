#pragma once

#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "passes/presentation/HomeMenuSeasonPassButtonModel.h"
#include "passes/presentation/HomeMenuSeasonPassButtonView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Passes {

// The home season pass button's controller: every change the season pass manager reports
// (data, state, the season's end, a claim, a skip) sets the button up again; a press sends
// "Menu_Button_Click" for "Season_Pass" and switches the Home tab to its season pass screen.
class HomeMenuSeasonPassButtonController
    : public Tessaly::Mvc::KController<HomeMenuSeasonPassButtonModel, HomeMenuSeasonPassButtonView> {
public:
    static constexpr const char* BUTTON_NAME = "Season_Pass";

    // The manager's record into the model, and the button set up again.
    void Refresh();
    void OnBtnSeasonPassClicked();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnSeasonPassChanged(Core::KEventSender, const Core::KEventArgs&) { Refresh(); }
    void OnBtnSeasonPassClickedHeard(Core::KEventSender, const Core::KEventArgs&) {
        OnBtnSeasonPassClicked();
    }

    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Passes
