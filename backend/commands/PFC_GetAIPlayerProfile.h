/*
 * Connects the GetAIPlayerProfile request and reply contracts to a named command; the profiles
 * come back in the typed reply, and this class neither stores nor checks them.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/GetAIPlayerProfile.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_GetAIPlayerProfileResponseData = Contracts::GetAIPlayerProfile::Reply;

// Reads the profiles of the computer opponents' backend players; sent once.
class PFC_GetAIPlayerProfile final : public PFCloudFunctionCommand<Contracts::GetAIPlayerProfile::Reply,
                                                                   Contracts::GetAIPlayerProfile::Request> {
public:
    // Takes no arguments, as request values belong to the Request type.
    PFC_GetAIPlayerProfile() : PFCloudFunctionCommand("PFC_GetAIPlayerProfile") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
