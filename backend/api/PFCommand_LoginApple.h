/*
 * Ties the Apple login's data to PlayFab's login result through the shared command template, so
 * that only the request building is left to OnRequest.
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

struct PFCommand_LoginAppleRequestData : PFCommandApiRequestData {
    // Filled when the data is made, so a login carries the tags unless the caller replaces them.
    std::map<std::string, std::string> CustomTags = PFCommandLoginTags::Make();
    // With false, PlayFab refuses an identity that has no account yet.
    bool CreateAccount = false;
    std::string TitleId;
    std::string IdentityToken;
};

// A login with the Sign in with Apple identity token (LoginWithApple).
class PFCommand_LoginApple
    : public PFCommandApi<PFCommand_LoginAppleRequestData, Platform::PlayFab::LoginResult> {
public:
    PFCommand_LoginApple() : PFCommandApi("PFCommand_LoginApple") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
