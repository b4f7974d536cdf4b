/*
 * Pairs the CharactersLevelUp request and reply as one command, with contracts distinct from those
 * of PFC_Characters_LevelUpDefault, so the two are not interchangeable.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/CharactersLevelUp.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_Characters_LevelUpResponseData = Contracts::CharactersLevelUp::Reply;

// Levels up a premium character; timed.
class PFC_Characters_LevelUp final : public PFCloudFunctionCommand<Contracts::CharactersLevelUp::Reply,
                                                                   Contracts::CharactersLevelUp::Request> {
public:
    // The name must stay different from the default character's command.
    PFC_Characters_LevelUp() : PFCloudFunctionCommand("PFC_Characters_LevelUp") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
