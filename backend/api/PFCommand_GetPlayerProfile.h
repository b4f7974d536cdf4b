#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_GetPlayerProfileRequestData : PFCommandApiRequestData {
    std::string PlayFabId;
};

// A player's profile with display name, avatar and locations (GetPlayerProfile).
class PFCommand_GetPlayerProfile
    : public PFCommandApi<PFCommand_GetPlayerProfileRequestData, Platform::PlayFab::GetPlayerProfileResult> {
public:
    PFCommand_GetPlayerProfile() : PFCommandApi("PFCommand_GetPlayerProfile") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
