#pragma once

#include <memory>

#include "backend/api/PFCommand_LinkAccountFacebook.h"
#include "backend/api/PFCommand_LoginFacebook.h"
#include "backend/login/PlayFabLoginPlatform.h"

namespace Tessaly::Swishvale::Backend {

// Facebook: the SDK's sign-in with "public_profile" and "email", and the backend's
// LoginWithFacebook and LinkFacebookAccount with the SDK's current token.
class PlayFabLoginPlatform_Facebook : public PlayFabLoginPlatform {
public:
    static constexpr const char* CLASS_NAME = "PlayFabLoginPlatform_Facebook";

    void OnInit() override;
    void OnDeInit() override;
    void OnLoginWithPlatform() override;
    void OnLoginWithPlayFab() override;
    void OnLinkAccount() override;
    void OnForceLinkAccount() override;

    PFCommand_LoginFacebook* CommandLogin() const { return _commandLogin.get(); }
    PFCommand_LinkAccountFacebook* CommandLinkAccount() const { return _commandLinkAccount.get(); }

private:
    void InitPlatform();
    void OnInitComplete();
    void SendLink(bool force);

    std::unique_ptr<PFCommand_LoginFacebook> _commandLogin;
    std::unique_ptr<PFCommand_LinkAccountFacebook> _commandLinkAccount;
};

}  // namespace Tessaly::Swishvale::Backend
