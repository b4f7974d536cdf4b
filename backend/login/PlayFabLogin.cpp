/*
 * Logs the player in with a stored id and raises one of three events: success, failure or timeout.
 * Login makes the command on first use, and both error paths reset it so that it can be sent
 * again. A login id refused as malformed is replaced and retried once inside the failure handler,
 * without an event for the first attempt.
 */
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
    // Both tests are needed: InvalidParams alone could concern another field, and renewing the id
    // then would give up one that may still reach the player's account.
    return error.Code() == Platform::BackendErrorCode::InvalidParams &&
           error.ErrorDetails.contains("CustomId");
}

}  // namespace

void PlayFabLogin::Init() {
    // Keeps an existing command, so calling Init again does not drop a login that is under way.
    if (_commandLogin) return;
    _commandLogin = std::make_unique<PFCommand_Login>();
    _commandLogin->Begin();
}

void PlayFabLogin::Login() {
    if (!_commandLogin) Init();
    PlayFabLoginDataStore::InitPlayerLoginGuid();
    _commandLogin->Send(
        PFCommand_Login::RequestModel{PFCommand_LoginRequestData{}}, false, this,
        [this](const PFCommand_Login::Result& result) { OnLoginRequestSuccess(result); },
        _commandLogin->FailOrTimeOut(
            [this](const Platform::BackendError& error) { OnLoginRequestFail(error); },
            [this] { OnLoginRequestTimeOut(); }));
}

void PlayFabLogin::OnLoginRequestSuccess(const PFCommand_Login::Result& result) {
    Log::Info("[{0}] - OnLoginRequestSuccess: (PlayFabID: {1}) (NewlyCreated: {2})", "PlayFabLogin",
              result.PlayFabId, result.NewlyCreated);
    PlayFabLoginSuccessEventArgs args;
    args.LoginResult = result;
    KExtensions::Raise(OnLoginSuccessEvent, this, args);
}

void PlayFabLogin::OnLoginRequestFail(const Platform::BackendError& error) {
    Log::Warning("[{0}] - OnLoginRequestFail: (Error: {1})", "PlayFabLogin", error.ErrorCode);
    _commandLogin->ResetRequest();
    // An id the backend cannot take reaches no account, so a new one loses nothing; once a
    // run, so a backend that refuses every id is not asked for ever.
    if (RefusesTheCustomId(error) && !_loginIdRenewed) {
        // Set before the new login, so a second refusal skips this branch and reaches
        // OnLoginFailEvent.
        _loginIdRenewed = true;
        Log::Warning(
            "[PlayFabLogin] - OnLoginRequestFail: the stored login id was refused as malformed; a new one is "
            "made and the login sent again");
        PlayFabLoginDataStore::RenewPlayerLoginGuid();
        Login();
        return;
    }
    PlayFabLoginFailEventArgs args;
    args.Error = error;
    KExtensions::Raise(OnLoginFailEvent, this, args);
}

void PlayFabLogin::OnLoginRequestTimeOut() {
    Log::Warning("[PlayFabLogin] - OnLoginRequestTimeOut");
    // A timeout says nothing about the id, so the id is kept and the listener decides whether to
    // try again.
    _commandLogin->ResetRequest();
    KExtensions::Raise(OnLoginTimeOutEvent, this, PlayFabLoginTimeOutEventArgs{});
}

}  // namespace Tessaly::Swishvale::Backend
