#pragma once

#include <string>

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

struct PFC_SkipUnlockProcessWithAdResponseData : PFCommandResponseData {
    // This advert finished the unlock.
    bool IsFinished = false;
    std::string ItemInstanceId;
    // Adverts watched for this box so far.
    int WatchedAdCount = 0;

    TESSALY_JSON_FIELDS(IsFinished, ItemInstanceId, WatchedAdCount)
};

// Shortens a box's unlock after a rewarded advert; sent once.
class PFC_SkipUnlockProcessWithAd final
    : public PFCloudFunctionCommand<PFC_SkipUnlockProcessWithAdResponseData, InventoryItemRequestData> {
public:
    PFC_SkipUnlockProcessWithAd() : PFCloudFunctionCommand("PFC_SkipUnlockProcessWithAd") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
