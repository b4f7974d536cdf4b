#pragma once

#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameplayModule.h"

namespace Tessaly::Swishvale::Game {

class CardModule;
class GameAIModule;
class GameHoopBlockModule;
class GameplayModule;
class GameBallModule;
class GameScoreModule;
class GameStatsModule;
class InputManager;

// The play field reaches the match's managers and modules through the scene's container at
// the moment of use: each answers nullptr outside a match or while the part is not made.
namespace GameplayLookups {

GameStateManager* StateManager();
InputManager* Input();
GameplayModule* Gameplay();
GameBallModule* Ball();
GameScoreModule* Score();
GameStatsModule* Stats();
CardModule* Card();
GameAIModule* AI();
GameHoopBlockModule* HoopBlock();
// The side of the screen the user's cards stand on: the gameplay module's, or without it the
// sides it always gives (the player's left, the opponent's right), after the skip line.
CardSide CardSideOf(const char* owner, Common::UserType user);
// The match state, or none outside a match.
bool StateIs(GameState state);
// Plays a sound effect by clip name through the audio service (skip line without it).
void PlayClip(const char* owner, const char* clip);

}  // namespace GameplayLookups
}  // namespace Tessaly::Swishvale::Game
