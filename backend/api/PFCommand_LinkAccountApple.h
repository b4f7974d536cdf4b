#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_LinkAccountAppleRequestData : PFCommandApiRequestData {
    std::optional<Platform::PlayFab::AuthenticationContext> AuthenticationContext;
    std::string IdentityToken;
    bool ForceLink = false;
};

// Adds the Apple identity to the logged-in account; a forced link moves it from another
// account (LinkApple).
class PFCommand_LinkAccountApple
    : public PFCommandApi<PFCommand_LinkAccountAppleRequestData, Platform::PlayFab::EmptyResult> {
public:
    PFCommand_LinkAccountApple() : PFCommandApi("PFCommand_LinkAccountApple") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
