#pragma once

#include <optional>
#include <string>

#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameManager.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameplayModule.h"

namespace Tessaly::Swishvale::Data {
enum class BlockSide : int;
struct OpponentInfo;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Game {

class CardModule;
class GameAIModule;
class GameHoopBlockModule;
class GameplayModule;
class GameBallModule;
class GameScoreModule;
class GameStatsModule;

// What the play field reads of the match beyond its managers and modules, which it reaches by
// slot at the moment of use (App::Need, or GameManagerContainer::Find and FindModule where an
// absent part is normal).
namespace GameplayLookups {

// The side of the screen the user's cards stand on: the gameplay module's, or without it the
// sides it always gives (the player's left, the opponent's right), after the skip line.
CardSide CardSideOf(const char* owner, Common::UserType user);
// The match state, or none outside a match.
bool StateIs(GameState state);
// The current match's court, "" outside a match.
std::string CurrentCourtId();
// The match's opponent, or nullptr after `owner`'s skip line for `step`.
const Data::OpponentInfo* Opponent(const char* owner, const char* step);
// The side of the screen the player's hoop-block button stands on, from the settings; none
// after the skip line while they are not loaded.
std::optional<Data::BlockSide> PlayerBlockSide(const char* owner, const char* step);

}  // namespace GameplayLookups
}  // namespace Tessaly::Swishvale::Game
