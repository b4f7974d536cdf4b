/*
 * Declares a command with a season pass reply and no request contract; the reply is not applied to
 * local data in this class.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "contracts/InitPlayerSeasonPassData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_InitPlayerSeasonPassDataResponseData = Contracts::InitPlayerSeasonPassData::Reply;

// Reads or starts the player's season pass; timed.
class PFC_InitPlayerSeasonPassData final
    : public PFCloudFunctionCommand<Contracts::InitPlayerSeasonPassData::Reply> {
public:
    // Passes only the name, as there is nothing else to configure.
    PFC_InitPlayerSeasonPassData() : PFCloudFunctionCommand("PFC_InitPlayerSeasonPassData") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
