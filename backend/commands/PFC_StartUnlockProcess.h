/*
 * Pairs the StartUnlockProcess request and reply, the first step before PFC_IsUnlockTimerCompleted
 * and PFC_FinishUnlockProcess; it has no response hook, so it does not start a local timer itself.
 */
#pragma once

#include "backend/commands/InventoryItemUnlockInformation.h"
#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/StartUnlockProcess.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_StartUnlockProcessResponseData = Contracts::StartUnlockProcess::Reply;

// Starts a box's unlock timer on the server; sent once.
class PFC_StartUnlockProcess final : public PFCloudFunctionCommand<Contracts::StartUnlockProcess::Reply,
                                                                   Contracts::StartUnlockProcess::Request> {
public:
    // The string does not change with the class name.
    PFC_StartUnlockProcess() : PFCloudFunctionCommand("PFC_StartUnlockProcess") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
