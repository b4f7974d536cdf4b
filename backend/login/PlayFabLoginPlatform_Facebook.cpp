#include "backend/login/PlayFabLoginPlatform_Facebook.h"

#include <string>
#include <vector>

#include "backend/PlayFabConfig.h"
#include "platform/core/Log.h"
#include "platform/sdk/Facebook.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;

namespace {
constexpr const char* NAME = PlayFabLoginPlatform_Facebook::CLASS_NAME;
}  // namespace

void PlayFabLoginPlatform_Facebook::OnInit() {
    Log::Info("[{0}] - OnInit", NAME);
    if (!_commandLogin) {
        _commandLogin = std::make_unique<PFCommand_LoginFacebook>();
        _commandLogin->Begin();
    }
    if (!_commandLinkAccount) {
        _commandLinkAccount = std::make_unique<PFCommand_LinkAccountFacebook>();
        _commandLinkAccount->Begin();
    }
    InitPlatform();
}

void PlayFabLoginPlatform_Facebook::InitPlatform() {
    if (Platform::Facebook::IsInitialized()) {
        Log::Info("[{0}] - InitPlatform: Already Initialized.", NAME);
        Platform::Facebook::ActivateApp();
        OnInitComplete();
        return;
    }
    Log::Info("[{0}] - InitPlatform: Initialize Started.", NAME);
    Platform::Facebook::Init(Platform::WeakAny(this), [this] { OnInitComplete(); });
}

void PlayFabLoginPlatform_Facebook::OnInitComplete() {
    if (Platform::Facebook::IsInitialized())
        DispatchEventPlatformInitializeSuccess(this, PlayFabLoginPlatformInitializeSuccessEventArgs{});
    else
        DispatchEventPlatformInitializeFail(this, PlayFabLoginPlatformInitializeFailEventArgs{});
}

void PlayFabLoginPlatform_Facebook::OnDeInit() {
    Log::Info("[{0}] - OnDeInit", NAME);
    // Answers still on their way reach nobody.
    if (_commandLogin) _commandLogin->ResetRequest();
    if (_commandLinkAccount) _commandLinkAccount->ResetRequest();
}

void PlayFabLoginPlatform_Facebook::OnLoginWithPlatform() {
    Log::Info("[{0}] - OnLoginWithPlatform", NAME);
    const std::vector<std::string> permissions{"public_profile", "email"};
    Platform::Facebook::LogInWithReadPermissions(
        permissions, Platform::WeakAny(this), [this](const Platform::FacebookLoginResult& result) {
            if (Platform::Facebook::IsLoggedIn()) {
                Log::Info("[{0}] - OnLoginWithPlatformCompleted: Authentication Complete!", NAME);
                PlayFabLoginWithPlatformSuccessEventArgs args;
                args.AccessTokenString = result.AccessToken;
                DispatchEventLoginWithPlatformSuccess(this, args);
                return;
            }
            Log::Warning("[{0}] - OnLoginWithPlatformCompleted: Authentication Failed! (Error: {1})", NAME,
                         result.Error);
            PlayFabLoginWithPlatformFailEventArgs args;
            args.Error = result.Error;
            DispatchEventLoginWithPlatformFail(this, args);
        });
}

void PlayFabLoginPlatform_Facebook::OnLoginWithPlayFab() {
    Log::Info("[{0}] - OnLoginWithPlayFab: (TitleId: {1})", NAME, PlayFabConfig::TitleId());
    if (!_commandLogin) OnInit();
    PFCommand_LoginFacebookRequestData data;
    data.AccessToken = Platform::Facebook::CurrentAccessToken();
    data.CreateAccount = false;
    // A new request, whatever the last one ended in: a refusal must be answered too.
    _commandLogin->ResetRequest();
    _commandLogin->Send(
        PFCommand_LoginFacebook::RequestModel{std::move(data)}, false, this,
        [this](const Platform::PlayFab::LoginResult& result) { OnLoginWithPlayFabSuccess(NAME, result); },
        _commandLogin->FailOrTimeOut(
            [this](const Platform::BackendError& error) { OnLoginWithPlayFabFail(NAME, error); },
            [this] { OnLoginWithPlayFabTimeOut(NAME); }));
}

void PlayFabLoginPlatform_Facebook::OnLinkAccount() {
    Log::Info("[{0}] - OnLinkAccount", NAME);
    SendLink(false);
}

void PlayFabLoginPlatform_Facebook::OnForceLinkAccount() {
    Log::Info("[{0}] - OnForceLinkAccount", NAME);
    SendLink(true);
}

void PlayFabLoginPlatform_Facebook::SendLink(bool force) {
    if (!_commandLinkAccount) OnInit();
    PFCommand_LinkAccountFacebookRequestData data;
    data.AccessToken = Platform::Facebook::CurrentAccessToken();
    data.ForceLink = force;
    _commandLinkAccount->ResetRequest();
    _commandLinkAccount->Send(
        PFCommand_LinkAccountFacebook::RequestModel{std::move(data)}, true, this,
        [this, force](const Platform::PlayFab::EmptyResult&) { OnLinkAccountSuccess(NAME, force); },
        _commandLinkAccount->FailOrTimeOut(
            [this, force](const Platform::BackendError& error) {
                OnLinkAccountFail(NAME, force, error.ErrorCode);
            },
            [this, force] { OnLinkAccountTimeOut(NAME, force); }));
}

}  // namespace Tessaly::Swishvale::Backend
