#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_UserDataUpdateRequestData : PFCommandApiRequestData {
    // Entry name to text; at most 10 per call.
    std::map<std::string, std::string> DataSet;
};

// Writes entries of the player's user data (UpdateUserData).
class PFCommand_UserDataUpdate
    : public PFCommandApi<PFCommand_UserDataUpdateRequestData, Platform::PlayFab::UpdateUserDataResult> {
public:
    PFCommand_UserDataUpdate() : PFCommandApi("PFCommand_UserDataUpdate") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
