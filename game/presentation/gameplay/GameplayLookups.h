#pragma once

#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"

namespace Tessaly::Swishvale::Game {

class CardModule;
class GameAIModule;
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
// The match state, or none outside a match.
bool StateIs(GameState state);
// Plays a sound effect by clip name through the audio service (skip line without it).
void PlayClip(const char* owner, const char* clip);

}  // namespace GameplayLookups
}  // namespace Tessaly::Swishvale::Game
