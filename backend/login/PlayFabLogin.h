#pragma once

#include <memory>

#include "backend/api/PFCommand_Login.h"
#include "backend/login/PlayFabLoginEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Backend {

// The guest login with the device's custom id: makes the id on first use, sends it with
// its request object and reports the outcome as one of three events.
class PlayFabLogin : public Platform::Trackable {
public:
    Core::KEventHandler<PlayFabLoginSuccessEventArgs> OnLoginSuccessEvent;
    Core::KEventHandler<PlayFabLoginFailEventArgs> OnLoginFailEvent;
    Core::KEventHandler<PlayFabLoginTimeOutEventArgs> OnLoginTimeOutEvent;

    // Makes and begins the request object.
    void Init();
    // Makes the custom id when none is stored, then sends the login; only network
    // reachability is required (the login is what makes a session). A stored id the backend
    // refuses as malformed is replaced by a new one and the login sent again, once a run.
    void Login();

    PFCommand_Login* Command() const { return _commandLogin.get(); }

private:
    void OnLoginRequestSuccess(const PFCommand_Login::Result& result);
    void OnLoginRequestFail(const Platform::BackendError& error);
    void OnLoginRequestTimeOut();

    std::unique_ptr<PFCommand_Login> _commandLogin;
    // This run has replaced a login id the backend refused as malformed.
    bool _loginIdRenewed = false;
};

}  // namespace Tessaly::Swishvale::Backend
