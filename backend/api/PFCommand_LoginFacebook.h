/*
 * Ties the Facebook login's data to the same PlayFab login result as the Apple login, leaving
 * OnRequest to build the request.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "backend/api/PFCommandLoginTags.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_LoginFacebookRequestData : PFCommandApiRequestData {
    // Made afresh for each data object, so changing one request's tags leaves the next one's
    // alone.
    std::map<std::string, std::string> CustomTags = PFCommandLoginTags::Make();
    std::string AccessToken;
    bool CreateAccount = false;
};

// A login with the Facebook sign-in's access token (LoginWithFacebook).
class PFCommand_LoginFacebook
    : public PFCommandApi<PFCommand_LoginFacebookRequestData, Platform::PlayFab::LoginResult> {
public:
    PFCommand_LoginFacebook() : PFCommandApi("PFCommand_LoginFacebook") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
