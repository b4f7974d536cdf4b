/*
 * Supplies record types and a log name to the shared cloud-function command, whose Send variants
 * and Call do the work.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/UpdateSeasonPassXp.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_UpdateSeasonPassXpResponseData = Contracts::UpdateSeasonPassXp::Reply;

// Adds season-pass experience; timed, debug options only.
class PFC_UpdateSeasonPassXp final : public PFCloudFunctionCommand<Contracts::UpdateSeasonPassXp::Reply,
                                                                   Contracts::UpdateSeasonPassXp::Request> {
public:
    // Used for reply-check log lines; changing it leaves the function called on the backend
    // unchanged.
    PFC_UpdateSeasonPassXp() : PFCloudFunctionCommand("PFC_UpdateSeasonPassXp") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
