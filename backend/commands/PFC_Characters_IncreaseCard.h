/*
 * Ties the CharactersIncreaseCard request and reply types to one named command; it overrides
 * nothing, so what happens with the reply is up to the base class and the sender.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/CharactersIncreaseCard.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_Characters_IncreaseCardResponseData = Contracts::CharactersIncreaseCard::Reply;

// Adds cards to a character; timed, debug options only.
class PFC_Characters_IncreaseCard final
    : public PFCloudFunctionCommand<Contracts::CharactersIncreaseCard::Reply,
                                    Contracts::CharactersIncreaseCard::Request> {
public:
    // Fixes the name here, so callers construct the command without arguments.
    PFC_Characters_IncreaseCard() : PFCloudFunctionCommand("PFC_Characters_IncreaseCard") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
