#pragma once

#include <functional>
#include <memory>

#include "backend/KPlayFabServiceModuleLogin.h"
#include "backend/login/PlayFabLoginProcessor.h"

namespace Tessaly::Swishvale::Backend {

// The backend service's login module: the guest login at every start, and the account
// info. (Linking an external account is not built yet.)
class PlayFabServiceModuleLogin : public KPlayFabServiceModuleLogin {
public:
    explicit PlayFabServiceModuleLogin(KPlayFabService& playFabService);

    // Logs in as a guest with the device's custom id; `onFail` also on a time-out.
    void PlayFab_Login(std::function<void()> onSuccess, std::function<void()> onFail);
    // Asks for the account info and only logs the answer.
    void PlayFab_GetAccountInfo();

    PlayFabLoginProcessor& LoginProcessor() const { return *_loginPlayFabProcessor; }

protected:
    void OnInit() override;
    void OnDeInit() override;

private:
    std::unique_ptr<PlayFabLoginProcessor> _loginPlayFabProcessor;
};

}  // namespace Tessaly::Swishvale::Backend
