#pragma once

#include <memory>

#include "backend/api/PFCommand_LinkAccountApple.h"
#include "backend/api/PFCommand_LoginApple.h"
#include "backend/login/PlayFabLoginPlatform.h"
#include "framework/timing/KTimer.h"
#include "platform/core/Subscriptions.h"
#include "platform/sdk/AppleAuth.h"

namespace Tessaly::Swishvale::Backend {

// Sign in with Apple: the plugin's sign-in, whose answers only the plugin manager's update
// delivers (polled once a second by a shared framework timer until the answer came), and
// the backend's LoginWithApple and LinkApple with this run's identity token.
class PlayFabLoginPlatform_Apple : public PlayFabLoginPlatform {
public:
    static constexpr const char* CLASS_NAME = "PlayFabLoginPlatform_Apple";
    static constexpr const char* TIMER_ID = "PlayFabLoginPlatform_Apple";
    static constexpr const char* LOGIN_FAILED = "Apple Login Failed!";

    ~PlayFabLoginPlatform_Apple() override;

    void OnInit() override;
    void OnDeInit() override;
    void OnLoginWithPlatform() override;
    void OnLoginWithPlayFab() override;
    void OnLinkAccount() override;
    void OnForceLinkAccount() override;

    bool HasAuthManager() const { return _appleAuthManager != nullptr; }
    bool IsUpdated() const { return _isUpdated; }
    PFCommand_LoginApple* CommandLogin() const { return _commandLogin.get(); }
    PFCommand_LinkAccountApple* CommandLinkAccount() const { return _commandLinkAccount.get(); }

private:
    void InitPlatform();
    void OnTimerTick(Tessaly::Services::Timer::KTimer& timer, float elapsed);
    void OnTimerStop(Tessaly::Services::Timer::KTimer& timer, float elapsed);
    void OnSignInSuccess(const Platform::AppleCredential& credential);
    void OnSignInError(int errorCode);
    void SendLink(bool force);

    std::unique_ptr<PFCommand_LoginApple> _commandLogin;
    std::unique_ptr<PFCommand_LinkAccountApple> _commandLinkAccount;
    std::shared_ptr<Tessaly::Services::Timer::KTimer> _timer;
    std::unique_ptr<Platform::AppleAuthManager> _appleAuthManager;
    bool _isUpdated = false;
    Platform::Subscriptions _tickSubscription;
    Platform::Subscriptions _timerSubscriptions;
};

}  // namespace Tessaly::Swishvale::Backend
