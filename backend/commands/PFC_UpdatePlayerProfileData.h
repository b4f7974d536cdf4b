/*
 * Binds the contract's request and reply records to the shared cloud-function command, which does
 * the sending, the reply check and the callbacks.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/UpdatePlayerProfileData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_UpdatePlayerProfileDataResponseData = Contracts::UpdatePlayerProfileData::Reply;

// Stores the player's public profile; timed.
class PFC_UpdatePlayerProfileData final
    : public PFCloudFunctionCommand<Contracts::UpdatePlayerProfileData::Reply,
                                    Contracts::UpdatePlayerProfileData::Request> {
public:
    // Becomes LogName(), the prefix of reply-check log lines; the function name sent is set
    // through Init.
    PFC_UpdatePlayerProfileData() : PFCloudFunctionCommand("PFC_UpdatePlayerProfileData") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
