#pragma once

#include <memory>

#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "lobby/application/LobbyMenu.h"
#include "lobby/presentation/playarea/PlayAreaMenuModel.h"
#include "lobby/presentation/playarea/PlayAreaMenuView.h"
#include "platform/core/Subscriptions.h"
#include "services/analytics/FirebaseAnalyticHelper.h"

namespace Tessaly::Swishvale::Events {
class BlacktopMenuController;
}

namespace Tessaly::Swishvale::Lobby {

class NormalModeMenuController;
class PlayAreaMenuBlacktopButtonController;
class PlayAreaMenuCasinoRoyaleButtonController;
class PlayAreaMenuGOATButtonController;
class PlayAreaMenuKingsCupButtonController;
class PlayAreaMenuTrainingButtonController;
class PlayAreaMenuWorldTourButtonController;

// Shows the play area's page that the lobby's PlayAreaMenu names, at every show and every
// change of it: Main the main page (the daily-pass and event buttons refilled, training
// re-shown), NormalMode the court menu (its cards re-filled and the row scrolled), Blacktop the
// Blacktop menu (its cards re-filled from the Blacktop manager's user data first). The
// Blacktop menu's data is re-filled on every initialise and activate answer too, shown or not.
// 1v1 asks the lobby for NormalMode. A daily-pass button shows while its pass is Active or
// Claimable, an event's button while its window is Active or in its results period; the
// passes' update and the events' starts and ends refill the buttons while the main page is
// open.
//
// The host (the home menu) makes it once per lobby scene over the placed view, shows it
// while HomeMenu is PlayArea, hides it otherwise and de-initialises it when the scene goes.
class PlayAreaMenuController : public Tessaly::Mvc::KController<PlayAreaMenuModel, PlayAreaMenuView> {
public:
    static constexpr const char* BTN_NORMAL_MODE =
        Infrastructure::Services::Analytics::FirebaseAnalyticHelper::Button1v1;

    PlayAreaMenuController();
    ~PlayAreaMenuController() override;

    PlayAreaMenuCasinoRoyaleButtonController* CasinoRoyaleButtonController() const {
        return _casinoRoyaleButtonController.get();
    }
    PlayAreaMenuWorldTourButtonController* WorldTourButtonController() const {
        return _worldTourButtonController.get();
    }
    PlayAreaMenuKingsCupButtonController* KingsCupButtonController() const {
        return _kingsCupButtonController.get();
    }
    PlayAreaMenuGOATButtonController* GOATButtonController() const { return _goatButtonController.get(); }
    PlayAreaMenuTrainingButtonController* TrainingButtonController() const {
        return _trainingButtonController.get();
    }
    Lobby::NormalModeMenuController* CourtMenuController() const { return _normalModeMenuController.get(); }
    PlayAreaMenuBlacktopButtonController* BlacktopButtonController() const {
        return _blacktopButtonController.get();
    }
    Events::BlacktopMenuController* BlacktopMenuController() const { return _blacktopMenuController.get(); }

    // The 1v1 button: without internet the no-connection toast only.
    void OnBtnNormalModeClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnPlayAreaMenuChanged(Core::KEventSender sender, const PlayAreaMenuChangedEventArgs& e);
    // The passes were initialised again on a state boundary: the buttons follow on the main page.
    void OnDailyPassUpdated(Core::KEventSender sender, const Core::KEventArgs& e);
    // An event started, ended or left its results period: the buttons follow on the main page.
    void OnEventChanged(Core::KEventSender sender, const Core::KEventArgs& e);

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitializeInnerMVCs();
    void InitializeBlacktopButtonMVC();
    void InitializeBlacktopMenuMVC();
    void InitializeCasinoRoyaleButtonMVC();
    void InitializeWorldTourButtonMVC();
    void InitializeKingsCupButtonMVC();
    void InitializeGOATButtonMVC();
    void InitializeTrainingButtonMVC();
    void InitializeNormalModeMenuMVC();
    void DeInitializeInnerMVCs();
    void HideInnerMVCs();
    void InitPlayAreaMenuState();
    void RefreshEventsButtonMvcs();
    void RefreshCasinoRoyaleDailyPassButtonMVC();
    void RefreshWorldTourDailyPassButtonMVC();
    void RefreshBlacktopMenuMvc();
    void RefreshKingsCupButtonMVC();
    void RefreshGOATButtonMVC();

    std::unique_ptr<PlayAreaMenuBlacktopButtonController> _blacktopButtonController;
    std::unique_ptr<PlayAreaMenuCasinoRoyaleButtonController> _casinoRoyaleButtonController;
    std::unique_ptr<PlayAreaMenuWorldTourButtonController> _worldTourButtonController;
    std::unique_ptr<PlayAreaMenuKingsCupButtonController> _kingsCupButtonController;
    std::unique_ptr<PlayAreaMenuGOATButtonController> _goatButtonController;
    std::unique_ptr<PlayAreaMenuTrainingButtonController> _trainingButtonController;
    std::unique_ptr<Lobby::NormalModeMenuController> _normalModeMenuController;
    std::unique_ptr<Events::BlacktopMenuController> _blacktopMenuController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
