/*
 * Records which match-end sub-screen is open and announces the change.
 */
#include "matchmaking/application/managers/GameEndMenuManager.h"

#include "framework/core/KExtensions.h"

namespace Tessaly::Swishvale::Application::Managers {

void GameEndMenuManager::ChangeGameEndMenu(GameEndMenu menu, bool isChangedFromPopup) {
    // Set before raising because the event carries the menu alone; listeners read this flag from
    // the manager.
    _isGameEndMenuChangedFromPopup = isChangedFromPopup;
    _gameEndMenu = menu;
    Extensions::KExtensions::Raise(OnGameEndMenuStateChangedEvent, this, GameEndMenuChangedEventArgs(menu));
}

}  // namespace Tessaly::Swishvale::Application::Managers
