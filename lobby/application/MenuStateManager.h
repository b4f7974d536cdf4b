#pragma once

#include <string>

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Data {
struct MenuStateInfoData;
}

namespace Tessaly::Swishvale::Application::Managers {

struct LevelIncreasedEventArgs;

// The one-time looks of the lobby's buttons and menus, `MenuState` of the app manager
// container: whether a feature button has played its unlock animation and whether a menu shows
// its "new" badge. Holds no state: every operation works on the entries of the "MenuState"
// player repository, found by id, and saves after each change. A level-up that opens a card
// feature or a card raises the Cards badge; one that opens a character, the Characters badge.
// Main thread only.
class MenuStateManager : public Core::Managers::KManager {
public:
    // A "new" flag was written (also to the value it had).
    Core::KEventHandler<> OnNewIndicatorUpdatedEvent;

    // True without an entry of the id or for an entry that is no unlock entry.
    bool DidUnlockAnimationPlayed(const std::string& id) const;
    // Marks an unlock entry's animation played and saves; nothing for another entry or none.
    void MenuStateUnlockAnimationPlayed(const std::string& id);
    // True only for a new entry whose badge is to be shown.
    bool AllowShowNewIndicator(const std::string& id) const;
    // Writes a new entry's flag, saves and raises OnNewIndicatorUpdatedEvent; nothing for
    // another entry or none.
    void MenuStateUpdateNewIndicator(const std::string& id, bool allowShow);
    void MenuStateNewIndicatorShown(const std::string& id) { MenuStateUpdateNewIndicator(id, false); }
    // The first entry of the id; nullptr without one (or without the repository).
    Data::MenuStateInfoData* GetMenuStateInfoData(const std::string& id) const;

    void OnLevelIncreased(Core::KEventSender sender, const LevelIncreasedEventArgs& e);

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
