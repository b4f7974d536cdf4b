#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_GetPlayerReadOnlyDataRequestData : PFCommandApiRequestData {
    // Empty: the logged-in player.
    std::string PlayFabId;
    // Empty: every entry.
    std::vector<std::string> Keys;
};

// The player's read-only data, which only the server writes (GetUserReadOnlyData).
class PFCommand_GetPlayerReadOnlyData
    : public PFCommandApi<PFCommand_GetPlayerReadOnlyDataRequestData, Platform::PlayFab::GetUserDataResult> {
public:
    PFCommand_GetPlayerReadOnlyData() : PFCommandApi("PFCommand_GetPlayerReadOnlyData") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
