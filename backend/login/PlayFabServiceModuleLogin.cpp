#include "backend/login/PlayFabServiceModuleLogin.h"

#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;

PlayFabServiceModuleLogin::PlayFabServiceModuleLogin(KPlayFabService& playFabService)
    : KPlayFabServiceModuleLogin(playFabService),
      _loginPlayFabProcessor(std::make_unique<PlayFabLoginProcessor>(playFabService)) {}

void PlayFabServiceModuleLogin::OnInit() {
    _loginPlayFabProcessor->Init();
}

void PlayFabServiceModuleLogin::OnDeInit() {
    _loginPlayFabProcessor->RemoveEvents();
}

void PlayFabServiceModuleLogin::PlayFab_Login(std::function<void()> onSuccess, std::function<void()> onFail) {
    Log::Info("[PlayFabServiceModuleLogin] - PlayFab_Login");
    // Built as named locals: the continuations own callbacks that must be copied once only.
    PlayFabLoginProcessor::LoginSuccessCallback success = [onSuccess = std::move(onSuccess)](
                                                              const Platform::PlayFab::LoginResult& result) {
        Log::Info("[PlayFabServiceModuleLogin] - PlayFab_Login: Success: (PlayFabId: {0})", result.PlayFabId);
        if (onSuccess) onSuccess();
    };
    std::function<void()> fail = [onFail = std::move(onFail)] {
        Log::Warning("[PlayFabServiceModuleLogin] - PlayFab_Login: Fail");
        if (onFail) onFail();
    };
    _loginPlayFabProcessor->LoginPlayFab(std::move(success), std::move(fail));
}

void PlayFabServiceModuleLogin::PlayFab_GetAccountInfo() {
    Log::Info("[PlayFabServiceModuleLogin] - PlayFab_GetAccountInfo");
    _loginPlayFabProcessor->GetPlayFabAccountInfo(
        [](const std::string&, const std::string& playFabId) {
            Log::Info("[PlayFabServiceModuleLogin] - PlayFab_GetAccountInfo: Success (PlayFabId: {0})",
                      playFabId);
        },
        [] { Log::Warning("[PlayFabServiceModuleLogin] - PlayFab_GetAccountInfo: Fail"); });
}

}  // namespace Tessaly::Swishvale::Backend
