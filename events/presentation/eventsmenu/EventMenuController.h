#pragma once

#include <memory>

#include "events/presentation/eventsmenu/EventMenuModels.h"
#include "events/presentation/eventsmenu/EventMenuView.h"
#include "framework/core/KController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Modules {
class LeaderboardEventModule;
}

namespace Tessaly::Swishvale::Events {

class LeaderboardEntityPanelController;

// A timed event's menu. Its owner (the events screen) fills the model with the module's
// windows and configuration and sets IsOpenedFromEventsMenu before each show. Every show
// builds a fresh leaderboard table of the current window (none without one); Play opens the
// normal-mode court list; back returns to the events screen's main view when the menu was
// opened from there, else to the play area. The window's end refreshes the view (Play goes,
// "Finished!"); the end of its results period returns to the events screen's main view
// whichever way the menu was opened.
class EventMenuController : public Tessaly::Mvc::KController<EventMenuModel, EventMenuView> {
public:
    EventMenuController();
    ~EventMenuController() override;

    const LeaderboardEntityPanelController* EntityPanelController() const {
        return _entityPanelController.get();
    }
    // The event's module, or nullptr without the events manager.
    virtual Application::Modules::LeaderboardEventModule* Module(const char* step) const = 0;
    virtual Common::LeaderboardType LeaderboardType() const = 0;

    void OnBtnPlayClicked();
    // Back: the events screen's main view when opened from it, else the play area.
    void ChangeMenu();
    void OnEventDeactivated();
    void OnEventExtraDurationFinished();

protected:
    void OnShow() override { InitEntityPanel(); }
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    void InitEntityPanel();

    std::unique_ptr<LeaderboardEntityPanelController> _entityPanelController;
    Platform::Subscriptions _subscriptions;
};

class KingsCupMenuController : public EventMenuController {
public:
    Application::Modules::LeaderboardEventModule* Module(const char* step) const override;
    Common::LeaderboardType LeaderboardType() const override { return Common::LeaderboardType::KingsCup; }
};

class GOATMenuController : public EventMenuController {
public:
    Application::Modules::LeaderboardEventModule* Module(const char* step) const override;
    Common::LeaderboardType LeaderboardType() const override { return Common::LeaderboardType::GOAT; }
};

}  // namespace Tessaly::Swishvale::Events
