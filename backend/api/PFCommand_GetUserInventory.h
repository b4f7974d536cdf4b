#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_GetUserInventoryRequestData : PFCommandApiRequestData {};

// The logged-in player's items and balances (GetUserInventory).
class PFCommand_GetUserInventory
    : public PFCommandApi<PFCommand_GetUserInventoryRequestData, Platform::PlayFab::GetUserInventoryResult> {
public:
    PFCommand_GetUserInventory() : PFCommandApi("PFCommand_GetUserInventory") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
