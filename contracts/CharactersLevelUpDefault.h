#pragma once

#include "contracts/CharacterRequest.h"
#include "contracts/CharactersLevelUp.h"

namespace Tessaly::Swishvale::Contracts {

// Levels up a default character; timed. Answered as a premium character's level-up.
struct CharactersLevelUpDefault {
    static constexpr const char* NAME = "Characters_LevelUpDefault_v3";
    using Request = CharacterRequest;
    using Reply = CharactersLevelUp::Reply;
};

}  // namespace Tessaly::Swishvale::Contracts
