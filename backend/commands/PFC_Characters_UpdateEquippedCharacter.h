/*
 * Couples the CharactersUpdateEquippedCharacter request and reply under one command name; the
 * class overrides no response hook, so it changes no local equipped state itself.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/CharactersUpdateEquippedCharacter.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_Characters_UpdateEquippedCharacterResponseData =
    Contracts::CharactersUpdateEquippedCharacter::Reply;

// Equips a character; timed.
class PFC_Characters_UpdateEquippedCharacter final
    : public PFCloudFunctionCommand<Contracts::CharactersUpdateEquippedCharacter::Reply,
                                    Contracts::CharactersUpdateEquippedCharacter::Request> {
public:
    // The base gets the name once, at construction; a renamed class would still pass this same
    // string.
    PFC_Characters_UpdateEquippedCharacter()
        : PFCloudFunctionCommand("PFC_Characters_UpdateEquippedCharacter") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
