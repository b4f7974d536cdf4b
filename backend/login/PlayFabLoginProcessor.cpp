#include "backend/login/PlayFabLoginProcessor.h"

#include "backend/KPlayFabService.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;

PlayFabLoginProcessor::PlayFabLoginProcessor(KPlayFabService& playFabService)
    : _playFabService(playFabService) {}

PlayFabLoginProcessor::~PlayFabLoginProcessor() = default;

void PlayFabLoginProcessor::Init() {
    if (!_playFabLogin) {
        _playFabLogin = std::make_unique<PlayFabLogin>();
        _playFabLogin->Init();
    }
    RemoveEvents();
    _subscriptions.Add(_playFabLogin->OnLoginSuccessEvent, this, &PlayFabLoginProcessor::OnLoginSuccess);
    _subscriptions.Add(_playFabLogin->OnLoginFailEvent, this, &PlayFabLoginProcessor::OnLoginFail);
    _subscriptions.Add(_playFabLogin->OnLoginTimeOutEvent, this, &PlayFabLoginProcessor::OnLoginTimeOut);
    KPlayFabServiceModulePlayerData* playerData = _playFabService.PlayerDataModule();
    if (!playerData) {
        Log::Info("[PlayFabLoginProcessor] - Init: no player-data module yet: the account info is not heard");
        return;
    }
    _subscriptions.Add(playerData->OnAccountInfoGetSuccessEvent, this,
                       &PlayFabLoginProcessor::OnAccountInfoGetSuccess);
    _subscriptions.Add(playerData->OnAccountInfoGetFailEvent, this,
                       &PlayFabLoginProcessor::OnAccountInfoGetFail);
}

void PlayFabLoginProcessor::DeInit() {
    RemoveEvents();
}

void PlayFabLoginProcessor::RemoveEvents() {
    _subscriptions.Clear();
}

void PlayFabLoginProcessor::LoginPlayFab(LoginSuccessCallback onSuccess, std::function<void()> onFail) {
    Log::Info("[PlayFabLoginProcessor] - LoginPlayFab: Started");
    actionOnPlayFabLoginSuccess = std::move(onSuccess);
    actionOnPlayFabLoginFail = std::move(onFail);
    if (!_playFabLogin) Init();
    _playFabLogin->Login();
}

void PlayFabLoginProcessor::GetPlayFabAccountInfo(AccountInfoSuccessCallback onSuccess,
                                                  std::function<void()> onFail) {
    Log::Info("[PlayFabLoginProcessor] - GetPlayFabAccountInfo: Started");
    actionOnGetPlayFabAccountInfoSuccess = std::move(onSuccess);
    actionOnGetPlayFabAccountInfoFail = std::move(onFail);
    KPlayFabServiceModulePlayerData* playerData = _playFabService.PlayerDataModule();
    if (!playerData) {
        // Nobody could answer: fail at once rather than leave the caller waiting.
        Log::Info("[PlayFabLoginProcessor] - GetPlayFabAccountInfo: no player-data module yet: Fail");
        if (auto callback = actionOnGetPlayFabAccountInfoFail) callback();
        return;
    }
    playerData->AccountInfoGet();
}

// Each answer calls a copy of its stored callback: the callback may start a new call, which
// replaces the stored one.
void PlayFabLoginProcessor::OnLoginSuccess(Core::KEventSender, const PlayFabLoginSuccessEventArgs& e) {
    const Platform::PlayFab::LoginResult& result = e.LoginResult;
    Log::Info("[{0}] - LoginPlayFab: Success. (PlayFabID: {1}) (NewlyCreated: {2})", "PlayFabLoginProcessor",
              result.PlayFabId, result.NewlyCreated);
    PlayFabLoginDataStore::LoggedIn = true;
    PlayFabLoginDataStore::SetPlayFabId(result.PlayFabId);
    PlayFabLoginDataStore::AuthenticationContext = result.AuthenticationContext;
    if (auto callback = actionOnPlayFabLoginSuccess) callback(result);
}

void PlayFabLoginProcessor::OnLoginFail(Core::KEventSender, const PlayFabLoginFailEventArgs& e) {
    Log::Warning("[{0}] - LoginPlayFab: Fail. (Error: {1})", "PlayFabLoginProcessor", e.Error.ErrorCode);
    PlayFabLoginDataStore::LoggedIn = false;
    if (auto callback = actionOnPlayFabLoginFail) callback();
}

void PlayFabLoginProcessor::OnLoginTimeOut(Core::KEventSender, const PlayFabLoginTimeOutEventArgs&) {
    Log::Warning("[PlayFabLoginProcessor] - LoginPlayFab: TimeOut. ");
    PlayFabLoginDataStore::LoggedIn = false;
    if (auto callback = actionOnPlayFabLoginFail) callback();
}

void PlayFabLoginProcessor::OnAccountInfoGetSuccess(Core::KEventSender,
                                                    const AccountInfoGetSuccessEventArgs& e) {
    Log::Info("[PlayFabLoginProcessor] - GetPlayFabAccountInfo: Success (PlayFabId: {0})", e.PlayFabId);
    if (auto callback = actionOnGetPlayFabAccountInfoSuccess) callback(e.CustomId, e.PlayFabId);
}

void PlayFabLoginProcessor::OnAccountInfoGetFail(Core::KEventSender, const AccountInfoGetFailEventArgs&) {
    Log::Warning("[PlayFabLoginProcessor] - GetPlayFabAccountInfo: Fail");
    if (auto callback = actionOnGetPlayFabAccountInfoFail) callback();
}

}  // namespace Tessaly::Swishvale::Backend
