/*
 * Pairs the CharactersLevelUpDefault request and reply as a command separate from
 * PFC_Characters_LevelUp, so a sender has to choose by the kind of character.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/CharactersLevelUpDefault.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_Characters_LevelUpDefaultResponseData = Contracts::CharactersLevelUpDefault::Reply;

// Levels up a default character; timed.
class PFC_Characters_LevelUpDefault final
    : public PFCloudFunctionCommand<Contracts::CharactersLevelUpDefault::Reply,
                                    Contracts::CharactersLevelUpDefault::Request> {
public:
    // The name carries the Default suffix, which alone separates it from the premium command's
    // string.
    PFC_Characters_LevelUpDefault() : PFCloudFunctionCommand("PFC_Characters_LevelUpDefault") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
