#pragma once

#include <memory>
#include <optional>

#include "common/DailyPassType.h"
#include "events/application/data/EventData.h"
#include "events/application/modules/LeaderboardEventModule.h"
#include "framework/core/KModel.h"
#include "passes/application/data/DailyPassDataRepository.h"

// The models of the events screen, its four feature buttons, the King's Cup and GOAT menus and
// the Home screen's events button. The twins share one model each; the event's module or the
// pass's type tells them apart.
namespace Tessaly::Swishvale::Events {

// A window record as the screen took it from its module: a copy, since a new window replaces
// the module's own record.
using EventWindowRecord = std::shared_ptr<const Data::EventUserData>;

// The module's record copied, or none.
inline EventWindowRecord CopyOfWindow(const Data::EventUserData* record) {
    return record != nullptr ? std::make_shared<const Data::EventUserData>(*record) : nullptr;
}

struct EventMenuModel : Tessaly::Mvc::KModel {
    // The event's current window (Active or ExtraDuration), or none.
    EventWindowRecord ActiveEventUserData;
    // The last finished window; carried, not shown.
    EventWindowRecord FinishedEventUserData;
    // The event's running configuration (durations and reward table), or none.
    std::optional<Application::Modules::EventWindowConfig> EventConfigData;
    // Opened from the events screen's main view: back goes there, else to the play area.
    bool IsOpenedFromEventsMenu = false;

    // Takes the module's current windows and configuration.
    void TakeFrom(const Application::Modules::LeaderboardEventModule& module) {
        ActiveEventUserData = CopyOfWindow(module.ActiveUserData());
        FinishedEventUserData = CopyOfWindow(module.FinishedUserData());
        EventConfigData = module.WindowConfig();
    }
};
struct KingsCupMenuModel : EventMenuModel {};
struct GOATMenuModel : EventMenuModel {};

struct EventsMenuEventButtonModel : Tessaly::Mvc::KModel {
    EventWindowRecord ActiveEventUserData;
    std::optional<Application::Modules::EventWindowConfig> EventConfigData;

    void TakeFrom(const Application::Modules::LeaderboardEventModule& module) {
        ActiveEventUserData = CopyOfWindow(module.ActiveUserData());
        EventConfigData = module.WindowConfig();
    }
};
struct EventsMenuKingsCupButtonModel : EventsMenuEventButtonModel {};
struct EventsMenuGOATButtonModel : EventsMenuEventButtonModel {};

struct EventsMenuDailyPassButtonModel : Tessaly::Mvc::KModel {
    // A copy of the player's pass of the button's type, or none.
    std::shared_ptr<const Data::DailyPassUserData> DailyPassUserData;
};
struct EventsMenuCasinoRoyaleButtonModel : EventsMenuDailyPassButtonModel {};
struct EventsMenuWorldTourButtonModel : EventsMenuDailyPassButtonModel {};

struct EventsMenuModel : Tessaly::Mvc::KModel {};
struct HomeMenuEventsButtonModel : Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Events
