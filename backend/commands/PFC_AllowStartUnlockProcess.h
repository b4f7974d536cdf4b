#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/AllowStartUnlockProcess.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_AllowStartUnlockProcessResponseData = Contracts::AllowStartUnlockProcess::Reply;

// Asks whether a box's unlock may start; sent once by the box manager.
class PFC_AllowStartUnlockProcess final
    : public PFCloudFunctionCommand<Contracts::AllowStartUnlockProcess::Reply,
                                    Contracts::AllowStartUnlockProcess::Request> {
public:
    PFC_AllowStartUnlockProcess() : PFCloudFunctionCommand("PFC_AllowStartUnlockProcess") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
