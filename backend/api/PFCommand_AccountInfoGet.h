#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_AccountInfoGetRequestData : PFCommandApiRequestData {
    std::optional<Platform::PlayFab::AuthenticationContext> AuthenticationContext;
    // Empty: the account of the context.
    std::string PlayFabId;
};

// The account info of a player: its custom id and PlayFab id (GetAccountInfo).
class PFCommand_AccountInfoGet
    : public PFCommandApi<PFCommand_AccountInfoGetRequestData, Platform::PlayFab::GetAccountInfoResult> {
public:
    PFCommand_AccountInfoGet() : PFCommandApi("PFCommand_AccountInfoGet") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
