#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/KPlayFabServiceModuleLogin.h"
#include "backend/login/PlayFabLoginPlatformId.h"
#include "backend/login/PlayFabLoginPlatformProcessor.h"
#include "backend/login/PlayFabLoginProcessor.h"
#include "backend/login/PlayFabServiceModuleLoginEventArgs.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Backend {

// The backend service's login module: the guest login at every start, the account info, and
// linking the guest account to Facebook or Sign in with Apple. When the identity already
// belongs to another account the player chooses, in "LoginSelectAccountPopup", between
// keeping this device's data (a forced link moves the identity here) and restoring the other
// account (its custom id, its cloud copy of the player data, and a restart).
//
// The restore switches the device to the other account only once that account's data is on
// the device: until the download succeeded the device's custom id stays, and a failed step
// after the restore login logs in again as the guest, so nothing of this device is ever
// saved over the other account's cloud copy.
class PlayFabServiceModuleLogin : public KPlayFabServiceModuleLogin {
public:
    static constexpr const char* CLASS_NAME = "PlayFabServiceModuleLogin";
    static constexpr const char* LOGIN_FAIL_POPUP = "LoginFailPopup";
    static constexpr const char* LOGIN_SELECT_ACCOUNT_POPUP = "LoginSelectAccountPopup";

    explicit PlayFabServiceModuleLogin(KPlayFabService& playFabService);
    ~PlayFabServiceModuleLogin() override;

    // True after a successful link, false after a failed or cancelled platform sign-in or a
    // cancel from the fail popup. A link request that fails shows a popup instead.
    Core::KEventHandler<PlayFabServiceModuleLogin_StartProcessLinkCompletedEventArgs>
        OnStartProcessLinkAccountCompletedEvent;
    // True after a keep-local or restore that succeeded, false after one that failed.
    Core::KEventHandler<PlayFabServiceModuleLogin_StartProcessSelectDataResourceCompletedEventArgs>
        OnStartProcessSelectDataResourceCompletedEvent;

    // Logs in as a guest with the device's custom id; `onFail` also on a time-out.
    void PlayFab_Login(std::function<void()> onSuccess, std::function<void()> onFail);
    // Asks for the account info and only logs the answer.
    void PlayFab_GetAccountInfo();

    // Starts a link process with a fresh platform pair; a running one is dropped unheard.
    void StartProcess_LinkAccount(PlayFabLoginPlatformId platformId);
    // Keep this device's data: a forced link with the last process's pair.
    void StartProcess_SelectDataResourceLocal();
    // Restore the other account: its login, its custom id and its cloud data, then a restart.
    void StartProcess_SelectDataResourceCloud();
    // The player gave up from the fail popup: the link process ends with false. Nothing is
    // released, so a later keep-local, restore or link of this run still completes.
    void LoginCancel();
    void StartProcess_LinkAccount_Cancel();

    PlayFabLoginProcessor& LoginProcessor() const { return *_loginPlayFabProcessor; }
    PlayFabLoginPlatformProcessor* PlatformProcessor() const { return _loginPlatformProcessor.get(); }
    std::optional<PlayFabLoginPlatformId> CurrentPlatformId() const { return _currentPlatformId; }

protected:
    void OnInit() override;
    void OnDeInit() override;

private:
    // "[LOGIN] - [PlayFabServiceModuleLogin] - [<processor>] - " before a step.
    std::string Prefix() const;
    std::string MethodName() const;
    void SelectPlatform(PlayFabLoginPlatformId platformId);
    void LinkAccountProcess();
    void OnLinkFail(int errorCode);
    void OnRestoreLoginSuccess();
    void OnRestoreAccountInfo(const std::string& customId, const std::string& playFabId);
    void OnRestoreRead(bool success, const std::string& customId, int level);
    // Back to the device's own account after a failed step of the restore.
    void LogInAgainAsGuest();

    void RaiseLinkCompleted(bool isSuccess);
    void RaiseSelectDataResourceCompleted(bool isSuccess);
    void ShowLoginFailPopup(const char* step);
    void ShowSelectAccountPopup(const char* step);
    void SendConnectFailed(const char* step);
    void SendConnectCompleted(const char* step, const char* type, int level, int oldLevel);

    std::unique_ptr<PlayFabLoginProcessor> _loginPlayFabProcessor;
    std::unique_ptr<PlayFabLoginPlatformProcessor> _loginPlatformProcessor;
    std::optional<PlayFabLoginPlatformId> _currentPlatformId;
};

}  // namespace Tessaly::Swishvale::Backend
