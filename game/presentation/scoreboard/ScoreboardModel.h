#pragma once

#include <memory>

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Data {
struct CharacterConfigData;
}

namespace Tessaly::Swishvale::Game {

// Whose faces the scoreboard shows: the character records of both users of the match. Either
// may be null (no record known): that face keeps its placeholder.
class ScoreboardModel : public Tessaly::Mvc::KModel {
public:
    std::shared_ptr<const Data::CharacterConfigData> PlayerCharacterConfigData;
    std::shared_ptr<const Data::CharacterConfigData> OpponentCharacterConfigData;
};

}  // namespace Tessaly::Swishvale::Game
