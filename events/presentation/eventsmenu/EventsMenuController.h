#pragma once

#include <memory>

#include "common/DailyPassType.h"
#include "events/presentation/eventsmenu/EventMenuModels.h"
#include "events/presentation/eventsmenu/EventsMenuView.h"
#include "framework/core/KController.h"
#include "lobby/application/LobbyMenu.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Passes {
class CasinoRoyaleMenuController;
class WorldTourMenuController;
}  // namespace Tessaly::Swishvale::Passes

namespace Tessaly::Swishvale::Events {

class EventsMenuCasinoRoyaleButtonController;
class EventsMenuGOATButtonController;
class EventsMenuKingsCupButtonController;
class EventsMenuWorldTourButtonController;
class GOATMenuController;
class KingsCupMenuController;

// The events screen: shows what the lobby's EventsMenu names, on every show and on every
// change of it while shown: Main the four feature buttons, KingsCup and GOAT their event's
// menu, CasinoRoyale and WorldTour their pass's menu. Every setting-up takes the passes' and
// the events' current records first. A feature button's press sends its "Menu_Button_Click"
// and marks the menu it opens as opened from here (so its back returns here), then changes
// EventsMenu; the mark lasts until the next setting-up. Back returns to Home's main screen.
// An event's start, end or results end refreshes the buttons, shown only on the main view.
class EventsMenuController : public Tessaly::Mvc::KController<EventsMenuModel, EventsMenuView> {
public:
    static constexpr const char* BUTTON_CASINO_ROYALE = "EventsCasinoRoyale";
    static constexpr const char* BUTTON_WORLD_TOUR = "EventsWorldTour";
    static constexpr const char* BUTTON_KINGS_CUP = "EventsKingsCup";
    static constexpr const char* BUTTON_GOAT = "EventsGOAT";

    EventsMenuController();
    ~EventsMenuController() override;

    EventsMenuCasinoRoyaleButtonController* CasinoRoyaleButtonController() const {
        return _casinoRoyaleButtonController.get();
    }
    EventsMenuWorldTourButtonController* WorldTourButtonController() const {
        return _worldTourButtonController.get();
    }
    EventsMenuKingsCupButtonController* KingsCupButtonController() const {
        return _kingsCupButtonController.get();
    }
    EventsMenuGOATButtonController* GOATButtonController() const { return _goatButtonController.get(); }
    Events::KingsCupMenuController* KingsCupMenuController() const { return _kingsCupMenuController.get(); }
    Events::GOATMenuController* GOATMenuController() const { return _goatMenuController.get(); }
    Passes::CasinoRoyaleMenuController* CasinoRoyaleMenuController() const {
        return _casinoRoyaleMenuController.get();
    }
    Passes::WorldTourMenuController* WorldTourMenuController() const {
        return _worldTourMenuController.get();
    }

    void InitEventsMenuState();
    void RefreshEventsMenuButtonModels();
    void RefreshEventsMenuButtonMvcs();
    // The pass's menu with the player's record of it; nothing for another kind or without it.
    void ShowDailyPassMenu(Data::DailyPassType type);

    void OnBtnCasinoRoyaleClicked();
    void OnBtnWorldTourClicked();
    void OnBtnKingsCupClicked();
    void OnBtnGOATClicked();
    void OnBtnHideClicked();

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override { InitEventsMenuState(); }
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    void HideInnerMVCs();
    void OpenFeature(const char* step, const char* button, bool dailyPass, Lobby::EventsMenu menu);

    std::unique_ptr<EventsMenuCasinoRoyaleButtonController> _casinoRoyaleButtonController;
    std::unique_ptr<EventsMenuWorldTourButtonController> _worldTourButtonController;
    std::unique_ptr<EventsMenuKingsCupButtonController> _kingsCupButtonController;
    std::unique_ptr<EventsMenuGOATButtonController> _goatButtonController;
    std::unique_ptr<Events::KingsCupMenuController> _kingsCupMenuController;
    std::unique_ptr<Events::GOATMenuController> _goatMenuController;
    std::unique_ptr<Passes::CasinoRoyaleMenuController> _casinoRoyaleMenuController;
    std::unique_ptr<Passes::WorldTourMenuController> _worldTourMenuController;
    bool _isDailyPassMenuOpenedFromEvents = false;
    bool _isEventMenuOpenedFromEvents = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Events
