#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Application::Managers {

// The match-end screen's sub-screens: the results, the store over them, the season pass over them.
enum class GameEndMenu : int { Main = 0, Store = 1, SeasonPass = 2 };
TESSALY_ENUM_NAMES(GameEndMenu, Main, Store, SeasonPass)

struct GameEndMenuChangedEventArgs : Core::KEventArgs {
    explicit GameEndMenuChangedEventArgs(GameEndMenu menu) : Menu(menu) {}
    const GameEndMenu Menu;
};

// Which sub-screen of the match-end screen is open; `GameEndMenu` of the match scene's manager
// container, made fresh for every match. The screen, its bars and the not-enough-currency popups
// change it; the screen and the bars follow the change event.
class GameEndMenuManager : public Core::Managers::KManager {
public:
    Core::KEventHandler<GameEndMenuChangedEventArgs> OnGameEndMenuStateChangedEvent;

    GameEndMenu CurrentMenu() const { return _gameEndMenu; }
    // The last change came from a popup (a not-enough-currency popup sending the player to the store).
    bool IsGameEndMenuChangedFromPopup() const { return _isGameEndMenuChangedFromPopup; }

    // Stores both, then raises the change event, also when the menu stays the same.
    void ChangeGameEndMenu(GameEndMenu menu, bool isChangedFromPopup = false);

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    GameEndMenu _gameEndMenu = GameEndMenu::Main;
    bool _isGameEndMenuChangedFromPopup = false;
};

}  // namespace Tessaly::Swishvale::Application::Managers
