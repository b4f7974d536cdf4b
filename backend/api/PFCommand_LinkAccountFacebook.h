#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_LinkAccountFacebookRequestData : PFCommandApiRequestData {
    std::string AccessToken;
    bool ForceLink = false;
};

// Adds the Facebook identity to the logged-in account; a forced link moves it from another
// account (LinkFacebookAccount).
class PFCommand_LinkAccountFacebook
    : public PFCommandApi<PFCommand_LinkAccountFacebookRequestData, Platform::PlayFab::EmptyResult> {
public:
    PFCommand_LinkAccountFacebook() : PFCommandApi("PFCommand_LinkAccountFacebook") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
