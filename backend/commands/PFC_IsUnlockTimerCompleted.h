#pragma once

#include "backend/commands/InventoryItemUnlockInformation.h"
#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/IsUnlockTimerCompleted.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_IsUnlockTimerCompletedResponseData = Contracts::IsUnlockTimerCompleted::Reply;

// Asks the server for a box's unlock timer and sets the box's remaining time itself; sent once.
class PFC_IsUnlockTimerCompleted final
    : public PFCloudFunctionCommand<Contracts::IsUnlockTimerCompleted::Reply,
                                    Contracts::IsUnlockTimerCompleted::Request> {
public:
    PFC_IsUnlockTimerCompleted() : PFCloudFunctionCommand("PFC_IsUnlockProcessCompleted") {}

protected:
    void OnResponseChecked(const PFC_IsUnlockTimerCompletedResponseData& data) override;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
