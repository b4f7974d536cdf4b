#include "backend/login/PlayFabLogin.h"

#include "backend/login/PlayFabLoginDataStore.h"
#include "framework/core/KExtensions.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

using Extensions::KExtensions;
using Platform::Log;

namespace {

// The backend names the field of a request it refused as malformed.
bool RefusesTheCustomId(const Platform::BackendError& error) {
    return error.Code() == Platform::BackendErrorCode::InvalidParams &&
           error.ErrorDetails.contains("CustomId");
}

}  // namespace

void PlayFabLogin::Init() {
    if (_commandLogin) return;
    _commandLogin = std::make_unique<PFCommand_Login>();
    _commandLogin->Begin();
    _commandLogin->OnRequestSuccessEvent.Add(this, &PlayFabLogin::OnLoginRequestSuccess);
    _commandLogin->OnRequestFailEvent.Add(this, &PlayFabLogin::OnLoginRequestFail);
    _commandLogin->OnRequestTimeOutEvent.Add(this, &PlayFabLogin::OnLoginRequestTimeOut);
}

void PlayFabLogin::Login() {
    if (!_commandLogin) Init();
    PlayFabLoginDataStore::InitPlayerLoginGuid();
    _commandLogin->Request(PFCommand_Login::RequestModel{PFCommand_LoginRequestData{}}, false);
}

void PlayFabLogin::DeInit() {
    if (!_commandLogin) return;
    _commandLogin->OnRequestSuccessEvent.Remove(this, &PlayFabLogin::OnLoginRequestSuccess);
    _commandLogin->OnRequestFailEvent.Remove(this, &PlayFabLogin::OnLoginRequestFail);
    _commandLogin->OnRequestTimeOutEvent.Remove(this, &PlayFabLogin::OnLoginRequestTimeOut);
}

void PlayFabLogin::OnLoginRequestSuccess(Core::KEventSender, const PFCommand_Login::SuccessEventArgs& e) {
    Log::Info("[{0}] - OnLoginRequestSuccess: (PlayFabID: {1}) (NewlyCreated: {2})", "PlayFabLogin",
              e.Result.PlayFabId, e.Result.NewlyCreated);
    PlayFabLoginSuccessEventArgs args;
    args.LoginResult = e.Result;
    KExtensions::Raise(OnLoginSuccessEvent, this, args);
}

void PlayFabLogin::OnLoginRequestFail(Core::KEventSender, const PFCommand_Login::FailEventArgs& e) {
    Log::Warning("[{0}] - OnLoginRequestFail: (Error: {1})", "PlayFabLogin", e.Error.ErrorCode);
    _commandLogin->ResetRequest();
    // An id the backend cannot take reaches no account, so a new one loses nothing; once a
    // run, so a backend that refuses every id is not asked for ever.
    if (RefusesTheCustomId(e.Error) && !_loginIdRenewed) {
        _loginIdRenewed = true;
        Log::Warning(
            "[PlayFabLogin] - OnLoginRequestFail: the stored login id was refused as malformed; a new one is "
            "made and the login sent again");
        PlayFabLoginDataStore::RenewPlayerLoginGuid();
        Login();
        return;
    }
    PlayFabLoginFailEventArgs args;
    args.Error = e.Error;
    KExtensions::Raise(OnLoginFailEvent, this, args);
}

void PlayFabLogin::OnLoginRequestTimeOut(Core::KEventSender, const PFCommand_Login::TimeOutEventArgs&) {
    Log::Warning("[PlayFabLogin] - OnLoginRequestTimeOut");
    _commandLogin->ResetRequest();
    KExtensions::Raise(OnLoginTimeOutEvent, this, PlayFabLoginTimeOutEventArgs{});
}

}  // namespace Tessaly::Swishvale::Backend
