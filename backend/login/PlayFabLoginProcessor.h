#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend/KPlayFabServiceModulePlayerData.h"
#include "backend/login/PlayFabLogin.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Backend {

class KPlayFabService;

// Runs the guest login and the account-info request for the login module and writes the
// outcome into the login state. Each call stores its callbacks, replacing the last call's;
// each answer calls the stored callback of its kind.
class PlayFabLoginProcessor : public Platform::Trackable {
public:
    using LoginSuccessCallback = std::function<void(const Platform::PlayFab::LoginResult&)>;
    using AccountInfoSuccessCallback =
        std::function<void(const std::string& customId, const std::string& playFabId)>;

    explicit PlayFabLoginProcessor(KPlayFabService& playFabService);
    ~PlayFabLoginProcessor() override;
    PlayFabLoginProcessor(const PlayFabLoginProcessor&) = delete;
    PlayFabLoginProcessor& operator=(const PlayFabLoginProcessor&) = delete;

    // Makes the login and subscribes to its three results and to the account-info events of
    // the service's player-data module.
    void Init();
    // Drop exactly those five subscriptions; the login keeps its own.
    void DeInit();
    void RemoveEvents();

    // A time-out reaches `onFail` as a failure.
    void LoginPlayFab(LoginSuccessCallback onSuccess, std::function<void()> onFail);
    // Asks the player-data module for the account info (the login's context and the stored
    // player id). Without a player-data module it fails at once.
    void GetPlayFabAccountInfo(AccountInfoSuccessCallback onSuccess, std::function<void()> onFail);

    PlayFabLogin* Login() const { return _playFabLogin.get(); }

private:
    void OnLoginSuccess(Core::KEventSender sender, const PlayFabLoginSuccessEventArgs& e);
    void OnLoginFail(Core::KEventSender sender, const PlayFabLoginFailEventArgs& e);
    void OnLoginTimeOut(Core::KEventSender sender, const PlayFabLoginTimeOutEventArgs& e);
    void OnAccountInfoGetSuccess(Core::KEventSender sender, const AccountInfoGetSuccessEventArgs& e);
    void OnAccountInfoGetFail(Core::KEventSender sender, const AccountInfoGetFailEventArgs& e);

    KPlayFabService& _playFabService;
    std::unique_ptr<PlayFabLogin> _playFabLogin;
    Platform::Subscriptions _subscriptions;

    LoginSuccessCallback actionOnPlayFabLoginSuccess;
    std::function<void()> actionOnPlayFabLoginFail;
    AccountInfoSuccessCallback actionOnGetPlayFabAccountInfoSuccess;
    std::function<void()> actionOnGetPlayFabAccountInfoFail;
};

}  // namespace Tessaly::Swishvale::Backend
