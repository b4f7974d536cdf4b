#pragma once

#include <memory>

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Data {
struct CharacterData;
}

namespace Tessaly::Swishvale::Game {

// Whom the match screen shows: the player's equipped character and the generated opponent's.
// Either may be none (no character known for that side).
class GameModel : public Tessaly::Mvc::KModel {
public:
    std::shared_ptr<Data::CharacterData> PlayerCharacterData;
    std::shared_ptr<Data::CharacterData> OpponentCharacterData;
};

}  // namespace Tessaly::Swishvale::Game
