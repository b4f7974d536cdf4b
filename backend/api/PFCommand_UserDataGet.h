#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_UserDataGetRequestData : PFCommandApiRequestData {
    // Empty: the logged-in player.
    std::string PlayFabId;
    // Empty: every entry.
    std::vector<std::string> KeyList;
};

// The player's user data, the cloud copy of the repositories (GetUserData).
class PFCommand_UserDataGet
    : public PFCommandApi<PFCommand_UserDataGetRequestData, Platform::PlayFab::GetUserDataResult> {
public:
    PFCommand_UserDataGet() : PFCommandApi("PFCommand_UserDataGet") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
