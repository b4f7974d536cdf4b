#pragma once

#include <string_view>

#include "app/SlotTable.h"
#include "framework/core/IKManager.h"

namespace Tessaly::Swishvale::Application::Managers {
class GameEndMenuManager;
}

namespace Tessaly::Swishvale::Game {

class GameManager;
class GameStateManager;
class InputManager;

// The match scene container's four managers, in the order every step walks them. The input
// manager sits on the container's object in the scene; Init makes the other three.
enum class MatchManagerSlot : int { Input = 0, State, Game, GameEndMenu };

}  // namespace Tessaly::Swishvale::Game

namespace Tessaly::Swishvale::App {

// How Need reaches a manager of the match scene: At(slot) is the live match container's manager
// in that slot (nullptr outside a match or while it is not made), Name(slot) its class name
// ("GameStateManager").
template <>
struct SlotContainer<Game::MatchManagerSlot> {
    static Core::Managers::IKManager* At(Game::MatchManagerSlot slot);
    static std::string_view Name(Game::MatchManagerSlot slot);
};

TESSALY_SLOT(Game::MatchManagerSlot::Input, true, Game::InputManager)
TESSALY_SLOT(Game::MatchManagerSlot::State, false, Game::GameStateManager)
TESSALY_SLOT(Game::MatchManagerSlot::Game, false, Game::GameManager)
TESSALY_SLOT(Game::MatchManagerSlot::GameEndMenu, false, Application::Managers::GameEndMenuManager)

}  // namespace Tessaly::Swishvale::App
