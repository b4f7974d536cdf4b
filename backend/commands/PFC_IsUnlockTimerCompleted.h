#pragma once

#include <optional>
#include <string>

#include "backend/commands/InventoryItemUnlockInformation.h"
#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_IsUnlockTimerCompletedResponseData : PFCommandResponseData {
    // The unlock time is over.
    bool IsCompleted = false;
    std::string ItemId;
    std::string ItemInstanceId;
    // Its EndDate gives the remaining time.
    std::optional<InventoryItemUnlockInformation> UnlockInformation;

    TESSALY_JSON_FIELDS(IsCompleted, ItemId, ItemInstanceId, UnlockInformation)
};

// Asks the server for a box's unlock timer and sets the box's remaining time itself; sent once.
class PFC_IsUnlockTimerCompleted final
    : public PFCloudFunctionCommand<PFC_IsUnlockTimerCompletedResponseData, InventoryItemRequestData> {
public:
    PFC_IsUnlockTimerCompleted() : PFCloudFunctionCommand("PFC_IsUnlockProcessCompleted") {}

protected:
    void OnResponseChecked(const PFC_IsUnlockTimerCompletedResponseData& data) override;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
