#include "backend/login/PlayFabLoginPlatform_Apple.h"

#include <string>

#include "backend/PlayFabConfig.h"
#include "backend/api/PFCommandTimerSource.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;
using Tessaly::Services::Timer::KTimer;

namespace {
constexpr const char* NAME = PlayFabLoginPlatform_Apple::CLASS_NAME;
}  // namespace

PlayFabLoginPlatform_Apple::~PlayFabLoginPlatform_Apple() = default;

void PlayFabLoginPlatform_Apple::OnInit() {
    Log::Info("[{0}] - OnInit", NAME);
    if (!_commandLogin) {
        _commandLogin = std::make_unique<PFCommand_LoginApple>();
        _commandLogin->Begin();
    }
    if (!_commandLinkAccount) {
        _commandLinkAccount = std::make_unique<PFCommand_LinkAccountApple>();
        _commandLinkAccount->Begin();
    }
    InitPlatform();
}

void PlayFabLoginPlatform_Apple::InitPlatform() {
    if (auto* timers = PFCommandTimerSource::Get())
        _timer = timers->CreateTimer(TIMER_ID);
    else
        Core::Missing(NAME, "InitPlatform", "TimerService");
    if (_timer) {
        _timerSubscriptions.Clear();
        _timerSubscriptions.Add(_timer->OnStop, this, &PlayFabLoginPlatform_Apple::OnTimerStop);
    }
    if (Platform::AppleAuth::IsCurrentPlatformSupported()) {
        _appleAuthManager = std::make_unique<Platform::AppleAuthManager>();
        Log::Info("[{0}] - InitPlatform: Success", NAME);
        DispatchEventPlatformInitializeSuccess(this, PlayFabLoginPlatformInitializeSuccessEventArgs{});
        return;
    }
    Log::Warning("[{0}] - InitPlatform: Fail -> CurrentPlatform is not supported!", NAME);
    DispatchEventPlatformInitializeFail(this, PlayFabLoginPlatformInitializeFailEventArgs{});
}

void PlayFabLoginPlatform_Apple::OnDeInit() {
    Log::Info("[{0}] - OnDeInit", NAME);
    _isUpdated = true;
    if (_timer) _timer->StopTimer(true);
    _tickSubscription.Clear();
    _timerSubscriptions.Clear();
    if (_commandLogin) _commandLogin->ResetRequest();
    if (_commandLinkAccount) _commandLinkAccount->ResetRequest();
}

void PlayFabLoginPlatform_Apple::OnLoginWithPlatform() {
    Log::Info("[{0}] - OnLoginWithPlatform", NAME);
    _isUpdated = false;
    // Without the plugin there is nothing to ask: the sign-in fails at once, so the caller
    // is not left waiting.
    if (!_appleAuthManager) {
        _isUpdated = true;
        Log::Warning("[{0}] - OnLoginWithPlatformCompleted: {1}", NAME, LOGIN_FAILED);
        PlayFabLoginWithPlatformFailEventArgs args;
        args.Error = LOGIN_FAILED;
        DispatchEventLoginWithPlatformFail(this, args);
        return;
    }
    if (_timer) {
        _tickSubscription.Clear();
        _tickSubscription.Add(_timer->OnTick, this, &PlayFabLoginPlatform_Apple::OnTimerTick);
        // Reset mode: reaching 60 s only restarts the count; the polling goes on until the
        // plugin answers.
        _timer->StartTimer(1.0f, 60.0, true);
    }
    _appleAuthManager->LoginWithAppleId(
        Platform::AppleAuthManager::LOGIN_OPTIONS_FULL_NAME_AND_EMAIL, "", "",
        [self =
             Platform::Weak<PlayFabLoginPlatform_Apple>(this)](const Platform::AppleCredential& credential) {
            if (auto* platform = self.Get()) platform->OnSignInSuccess(credential);
        },
        [self = Platform::Weak<PlayFabLoginPlatform_Apple>(this)](int errorCode) {
            if (auto* platform = self.Get()) platform->OnSignInError(errorCode);
        });
}

void PlayFabLoginPlatform_Apple::OnTimerTick(KTimer&, float) {
    if (_appleAuthManager && !_isUpdated) _appleAuthManager->Update();
    if (_isUpdated && _timer) _timer->StopTimer(true);
}

void PlayFabLoginPlatform_Apple::OnTimerStop(KTimer&, float) {
    _tickSubscription.Clear();
}

void PlayFabLoginPlatform_Apple::OnSignInSuccess(const Platform::AppleCredential& credential) {
    _isUpdated = true;
    if (credential.IsAppleIdCredential) {
        Log::Info("[{0}] - OnLoginWithPlatformCompleted: Authentication Completed", NAME);
        PlayFabLoginWithPlatformSuccessEventArgs args;
        args.AccessTokenString =
            std::string(credential.IdentityToken.begin(), credential.IdentityToken.end());
        DispatchEventLoginWithPlatformSuccess(this, args);
        return;
    }
    Log::Warning("[{0}] - OnLoginWithPlatformCompleted: {1}", NAME, LOGIN_FAILED);
    PlayFabLoginWithPlatformFailEventArgs args;
    args.Error = LOGIN_FAILED;
    DispatchEventLoginWithPlatformFail(this, args);
}

void PlayFabLoginPlatform_Apple::OnSignInError(int errorCode) {
    _isUpdated = true;
    Log::Warning("[{0}] - OnLoginWithPlatformCompleted: Authentication Failed (Error: {1})", NAME, errorCode);
    PlayFabLoginWithPlatformFailEventArgs args;
    args.Error = std::to_string(errorCode);
    DispatchEventLoginWithPlatformFail(this, args);
}

void PlayFabLoginPlatform_Apple::OnLoginWithPlayFab() {
    Log::Info("[{0}] - OnLoginWithPlayFab: (TitleId: {1})", NAME, PlayFabConfig::TitleId());
    if (!_commandLogin) OnInit();
    PFCommand_LoginAppleRequestData data;
    data.CreateAccount = false;
    data.TitleId = PlayFabConfig::TitleId();
    data.IdentityToken = PlayFabLoginDataStore::AppleLoginAccessToken;
    // A new request, whatever the last one ended in: a refusal must be answered too.
    _commandLogin->ResetRequest();
    _commandLogin->Send(
        PFCommand_LoginApple::RequestModel{std::move(data)}, false, this,
        [this](const Platform::PlayFab::LoginResult& result) { OnLoginWithPlayFabSuccess(NAME, result); },
        _commandLogin->FailOrTimeOut(
            [this](const Platform::BackendError& error) { OnLoginWithPlayFabFail(NAME, error); },
            [this] { OnLoginWithPlayFabTimeOut(NAME); }));
}

void PlayFabLoginPlatform_Apple::OnLinkAccount() {
    Log::Info("[{0}] - OnLinkAccount", NAME);
    SendLink(false);
}

void PlayFabLoginPlatform_Apple::OnForceLinkAccount() {
    Log::Info("[{0}] - OnForceLinkAccount", NAME);
    SendLink(true);
}

void PlayFabLoginPlatform_Apple::SendLink(bool force) {
    if (!_commandLinkAccount) OnInit();
    PFCommand_LinkAccountAppleRequestData data;
    data.AuthenticationContext = PlayFabLoginDataStore::AuthenticationContext;
    data.IdentityToken = PlayFabLoginDataStore::AppleLoginAccessToken;
    data.ForceLink = force;
    _commandLinkAccount->ResetRequest();
    _commandLinkAccount->Send(
        PFCommand_LinkAccountApple::RequestModel{std::move(data)}, true, this,
        [this, force](const Platform::PlayFab::EmptyResult&) { OnLinkAccountSuccess(NAME, force); },
        _commandLinkAccount->FailOrTimeOut(
            [this, force](const Platform::BackendError& error) {
                OnLinkAccountFail(NAME, force, error.ErrorCode);
            },
            [this, force] { OnLinkAccountTimeOut(NAME, force); }));
}

}  // namespace Tessaly::Swishvale::Backend
