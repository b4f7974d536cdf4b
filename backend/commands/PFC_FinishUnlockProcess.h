/*
 * Pairs the FinishUnlockProcess request and reply as the closing step of the timed unlock that
 * PFC_StartUnlockProcess begins; it overrides no response hook, so it leaves local box data alone.
 */
#pragma once

#include "backend/commands/InventoryItemUnlockInformation.h"
#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/FinishUnlockProcess.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_FinishUnlockProcessResponseData = Contracts::FinishUnlockProcess::Reply;

// Opens a box whose unlock is over; sent once.
class PFC_FinishUnlockProcess final : public PFCloudFunctionCommand<Contracts::FinishUnlockProcess::Reply,
                                                                    Contracts::FinishUnlockProcess::Request> {
public:
    // The string stays as it is if the class is renamed.
    PFC_FinishUnlockProcess() : PFCloudFunctionCommand("PFC_FinishUnlockProcess") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
