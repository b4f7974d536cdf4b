#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/PFCommandApi.h"
#include "backend/api/PFCommandLoginTags.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {

struct PFCommand_LoginRequestData : PFCommandApiRequestData {
    std::map<std::string, std::string> CustomTags = PFCommandLoginTags::Make();
};

// The guest login with the device's custom id, making the account on first use
// (LoginWithCustomID). Sent with `withLoggedIn` false.
class PFCommand_Login : public PFCommandApi<PFCommand_LoginRequestData, Platform::PlayFab::LoginResult> {
public:
    PFCommand_Login() : PFCommandApi("PFCommand_Login") {}

protected:
    void OnRequest(const RequestModel& requestModel) override;
};

}  // namespace Tessaly::Swishvale::Backend
