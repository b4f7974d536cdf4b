#pragma once

namespace Tessaly::Swishvale::Game {

class CardModule;
class GameAIModule;

// The hand and its tiles reach the match's card and opponent modules through the scene's
// container at the moment of use: nullptr outside a match or while the module is not made.
namespace CardLookups {
CardModule* Card();
GameAIModule* AI();
}  // namespace CardLookups

}  // namespace Tessaly::Swishvale::Game
