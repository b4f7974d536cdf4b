/*
 * Declares a command with a reply type but no request type of its own, so a caller has no contract
 * parameters to fill in.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "contracts/CharactersInitialize.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_Characters_InitializeResponseData = Contracts::CharactersInitialize::Reply;

// Reads or starts the player's characters; timed.
class PFC_Characters_Initialize final
    : public PFCloudFunctionCommand<Contracts::CharactersInitialize::Reply> {
public:
    // Only the name is passed to the base.
    PFC_Characters_Initialize() : PFCloudFunctionCommand("PFC_Characters_Initialize") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
