#pragma once

#include <memory>
#include <vector>

#include "framework/core/KController.h"
#include "framework/core/KEventHandler.h"
#include "lobby/application/LobbyMenu.h"
#include "lobby/presentation/home/HomeMenuModel.h"
#include "lobby/presentation/home/HomeMenuView.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "ui/screens/IScreenPart.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Swishvale::Application::Managers {
class NoAdsManager;
struct NoAdsRewardEndClaimedEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Passes {
class HomeMenuSeasonPassButtonController;
class SeasonPassMenuController;
}  // namespace Tessaly::Swishvale::Passes
namespace Tessaly::Swishvale::FreeTV {
class HomeMenuDailyRewardsButtonController;
}
namespace Tessaly::Swishvale::Events {
class EventsMenuController;
class HomeMenuEventsButtonController;
class HomeMenuRankingButtonController;
class LeaderboardMenuController;
}  // namespace Tessaly::Swishvale::Events

namespace Tessaly::Swishvale::Lobby {

class BoxAreaController;
class HomeMenuOfferButtonController;
class PlayAreaMenuController;
namespace Presentation {
class CharacterMenuController;
class HomeMenuCharacterButtonController;
}  // namespace Presentation

// The Home tab: shows exactly the screen the lobby's HomeMenu names, on every show and every
// change of it: Main the main screen, PlayArea the play-area menu, Leaderboard the
// leaderboard menu, SeasonPass the season-pass menu, Events the events screen (which follows
// its own sub-screen), Character the characters menu. It makes its inner triplets (box area;
// season-pass, offer, character, daily-rewards, events and ranking buttons, then the menus
// declared for the main screen (the card-burn and DezaZevor buttons); play area; leaderboard,
// season-pass, character and events menus) once, when it is initialised; a declared menu's
// controller is made over the view the template placed for it.
class HomeMenuController : public Tessaly::Mvc::KController<HomeMenuModel, HomeMenuView> {
public:
    HomeMenuController();
    ~HomeMenuController() override;

    Lobby::BoxAreaController* BoxAreaController() const { return _boxAreaController.get(); }
    Lobby::PlayAreaMenuController* PlayAreaMenuController() const { return _playAreaMenuController.get(); }
    Lobby::HomeMenuOfferButtonController* OfferButtonController() const {
        return _offerButtonController.get();
    }
    Presentation::HomeMenuCharacterButtonController* CharacterButtonController() const {
        return _characterButtonController.get();
    }
    Passes::HomeMenuSeasonPassButtonController* SeasonPassButtonController() const {
        return _seasonPassButtonController.get();
    }
    FreeTV::HomeMenuDailyRewardsButtonController* DailyRewardsButtonController() const {
        return _dailyRewardsButtonController.get();
    }
    Passes::SeasonPassMenuController* SeasonPassMenuController() const {
        return _seasonPassMenuController.get();
    }
    Events::HomeMenuRankingButtonController* RankingButtonController() const {
        return _rankingButtonController.get();
    }
    Presentation::CharacterMenuController* CharacterMenuController() const {
        return _characterMenuController.get();
    }
    Events::LeaderboardMenuController* LeaderboardMenuController() const {
        return _leaderboardMenuController.get();
    }

    Events::HomeMenuEventsButtonController* EventsButtonController() const {
        return _eventsButtonController.get();
    }
    Events::EventsMenuController* EventsMenuController() const { return _eventsMenuController.get(); }

    // Shows the Home content of the lobby manager's HomeMenu after hiding all of it.
    void InitHomeMenuState();

    void OnHomeMenuChanged(Core::KEventSender sender, const HomeMenuChangedEventArgs& e);
    // The season-pass menu's activate button: without internet the no-connection toast only;
    // then the store if it is initialised and the season pass is.
    void OnSeasonPassBtnActivateClicked();
    // The season-pass menu's hide button: back to the main screen.
    void OnSeasonPassBtnHideClicked();
    // A new season: the season-pass button and menu take the new data; an open season-pass
    // menu goes back to the main screen.
    void OnSeasonPassDataReset();
    // The no-ads end popup was claimed: without internet the toast; else the store, once it
    // is initialised.
    void OnNoAdsRewardEndClaimed();

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitializeInnerMVCs();
    void DeInitializeInnerMVCs();
    // Hides every part of Home; `mainContainer` deactivates the main screen too.
    void HideInnerMVCs(bool mainContainer);
    void ShowMainScreen();
    void OnNoAdsRewardEndClaimedEvent(Core::KEventSender sender,
                                      const Application::Managers::NoAdsRewardEndClaimedEventArgs& e);
    void OnSeasonPassDataResetEvent(Core::KEventSender sender, const Core::KEventArgs& e);

    std::unique_ptr<Lobby::BoxAreaController> _boxAreaController;
    std::unique_ptr<Lobby::PlayAreaMenuController> _playAreaMenuController;
    std::unique_ptr<Lobby::HomeMenuOfferButtonController> _offerButtonController;
    std::unique_ptr<Presentation::HomeMenuCharacterButtonController> _characterButtonController;
    std::unique_ptr<Passes::HomeMenuSeasonPassButtonController> _seasonPassButtonController;
    std::unique_ptr<FreeTV::HomeMenuDailyRewardsButtonController> _dailyRewardsButtonController;
    // The menus declared for the main screen, by order.
    std::vector<std::unique_ptr<Tessaly::UI::IScreenMenu>> _mainScreenMenus;
    std::unique_ptr<Passes::SeasonPassMenuController> _seasonPassMenuController;
    std::unique_ptr<Presentation::CharacterMenuController> _characterMenuController;
    std::unique_ptr<Events::HomeMenuRankingButtonController> _rankingButtonController;
    std::unique_ptr<Events::LeaderboardMenuController> _leaderboardMenuController;
    std::unique_ptr<Events::HomeMenuEventsButtonController> _eventsButtonController;
    std::unique_ptr<Events::EventsMenuController> _eventsMenuController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
