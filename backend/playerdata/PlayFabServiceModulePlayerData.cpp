#include "backend/playerdata/PlayFabServiceModulePlayerData.h"

#include "backend/KPlayFabService.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "backend/playerdata/PlayFabPlayerDataStore.h"
#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;
using Self = PlayFabServiceModulePlayerData;
constexpr const char* PREFIX = "PlayFabService.PlayFabServiceModulePlayerData.";

std::optional<UpdateTitleDisplayNameFailReason> DisplayNameFailReason(const Platform::BackendError& error) {
    switch (error.Code()) {
        case Platform::BackendErrorCode::ProfaneDisplayName:
            return UpdateTitleDisplayNameFailReason::ProfaneDisplayName;
        case Platform::BackendErrorCode::NameNotAvailable:
            return UpdateTitleDisplayNameFailReason::AlreadyInUse;
        default:
            return std::nullopt;
    }
}

PlayFabServiceModulePlayerData::~PlayFabServiceModulePlayerData() = default;

void PlayFabServiceModulePlayerData::OnInit() {
    Log::Info("[PlayFabServiceModulePlayerData] - OnInit");
    _command_GetPlayerReadOnlyData = std::make_unique<ReadOnly>();
    _command_AccountInfoGet = std::make_unique<Account>();
    _command_UpdateTitleDisplayName = std::make_unique<Name>();
    _command_UpdateAvatarUrl = std::make_unique<Avatar>();
    _command_GetPlayerReadOnlyData->Begin();
    _command_AccountInfoGet->Begin();
    _command_UpdateTitleDisplayName->Begin();
    _command_UpdateAvatarUrl->Begin();
}

void PlayFabServiceModulePlayerData::OnDeInit() {
    Log::Info("[PlayFabServiceModulePlayerData] - OnDeInit");
}

void PlayFabServiceModulePlayerData::OnAddEvents() {
    _command_GetPlayerReadOnlyData->OnRequestSuccessEvent.Add(this, &Self::OnReadOnlySuccess);
    _command_GetPlayerReadOnlyData->OnRequestFailEvent.Add(this, &Self::OnReadOnlyFail);
    _command_GetPlayerReadOnlyData->OnRequestTimeOutEvent.Add(this, &Self::OnReadOnlyTimeOut);
    _command_AccountInfoGet->OnRequestSuccessEvent.Add(this, &Self::OnAccountSuccess);
    _command_AccountInfoGet->OnRequestFailEvent.Add(this, &Self::OnAccountFail);
    _command_AccountInfoGet->OnRequestTimeOutEvent.Add(this, &Self::OnAccountTimeOut);
    _command_UpdateTitleDisplayName->OnRequestSuccessEvent.Add(this, &Self::OnNameSuccess);
    _command_UpdateTitleDisplayName->OnRequestFailEvent.Add(this, &Self::OnNameFail);
    _command_UpdateTitleDisplayName->OnRequestTimeOutEvent.Add(this, &Self::OnNameTimeOut);
    _command_UpdateAvatarUrl->OnRequestSuccessEvent.Add(this, &Self::OnAvatarSuccess);
    _command_UpdateAvatarUrl->OnRequestFailEvent.Add(this, &Self::OnAvatarFail);
    _command_UpdateAvatarUrl->OnRequestTimeOutEvent.Add(this, &Self::OnAvatarTimeOut);
}

void PlayFabServiceModulePlayerData::OnRemoveEvents() {
    _command_GetPlayerReadOnlyData->OnRequestSuccessEvent.Remove(this, &Self::OnReadOnlySuccess);
    _command_GetPlayerReadOnlyData->OnRequestFailEvent.Remove(this, &Self::OnReadOnlyFail);
    _command_GetPlayerReadOnlyData->OnRequestTimeOutEvent.Remove(this, &Self::OnReadOnlyTimeOut);
    _command_AccountInfoGet->OnRequestSuccessEvent.Remove(this, &Self::OnAccountSuccess);
    _command_AccountInfoGet->OnRequestFailEvent.Remove(this, &Self::OnAccountFail);
    _command_AccountInfoGet->OnRequestTimeOutEvent.Remove(this, &Self::OnAccountTimeOut);
    _command_UpdateTitleDisplayName->OnRequestSuccessEvent.Remove(this, &Self::OnNameSuccess);
    _command_UpdateTitleDisplayName->OnRequestFailEvent.Remove(this, &Self::OnNameFail);
    _command_UpdateTitleDisplayName->OnRequestTimeOutEvent.Remove(this, &Self::OnNameTimeOut);
    _command_UpdateAvatarUrl->OnRequestSuccessEvent.Remove(this, &Self::OnAvatarSuccess);
    _command_UpdateAvatarUrl->OnRequestFailEvent.Remove(this, &Self::OnAvatarFail);
    _command_UpdateAvatarUrl->OnRequestTimeOutEvent.Remove(this, &Self::OnAvatarTimeOut);
}

// --- read-only data ---

void PlayFabServiceModulePlayerData::OnGetPlayerReadOnlyData() {
    Log::Info("{0}RequestCommand_GetPlayerReadOnlyData", PREFIX);
    // No keys and no player id: every read-only entry of the logged-in player.
    _command_GetPlayerReadOnlyData->Request(
        ReadOnly::RequestModel{PFCommand_GetPlayerReadOnlyDataRequestData{}}, true);
}

void PlayFabServiceModulePlayerData::OnReadOnlySuccess(Core::KEventSender,
                                                       const ReadOnly::SuccessEventArgs& e) {
    Log::Info("{0}OnRequestSuccess_GetPlayerReadOnlyData", PREFIX);
    PlayFabPlayerDataStore::Save(e.Result.Data ? &*e.Result.Data : nullptr);
    _playFabService.RequestPlayerReadOnlyDataSuccess();
}

void PlayFabServiceModulePlayerData::OnReadOnlyFail(Core::KEventSender, const ReadOnly::FailEventArgs&) {
    Log::Info("{0}OnRequestFail_GetPlayerReadOnlyData", PREFIX);
    _command_GetPlayerReadOnlyData->ResetRequest();
    _playFabService.RequestPlayerReadOnlyDataFail();
}

void PlayFabServiceModulePlayerData::OnReadOnlyTimeOut(Core::KEventSender,
                                                       const ReadOnly::TimeOutEventArgs&) {
    Log::Info("{0}OnRequestTimeOut_GetPlayerReadOnlyData", PREFIX);
    _command_GetPlayerReadOnlyData->ResetRequest();
    _playFabService.RequestPlayerReadOnlyDataFail();
}

// --- account info ---

void PlayFabServiceModulePlayerData::OnAccountInfoGet() {
    Log::Info("{0}RequestCommand_AccountInfoGet", PREFIX);
    PFCommand_AccountInfoGetRequestData data;
    data.AuthenticationContext = PlayFabLoginDataStore::AuthenticationContext;
    data.PlayFabId = Platform::SettingsStore::Shared().GetString(PlayFabLoginDataStore::PLAYFAB_ID_KEY);
    _command_AccountInfoGet->Request(Account::RequestModel{data}, true);
}

void PlayFabServiceModulePlayerData::OnAccountSuccess(Core::KEventSender,
                                                      const Account::SuccessEventArgs& e) {
    Log::Info("{0}OnRequestSuccess_AccountInfoGet", PREFIX);
    // A reply without the account carries nothing the login could use: heard as a failure.
    if (!e.Result.AccountInfo) return DispatchEventAccountInfoGetFail();
    DispatchEventAccountInfoGetSuccess(*e.Result.AccountInfo);
}

void PlayFabServiceModulePlayerData::OnAccountFail(Core::KEventSender, const Account::FailEventArgs&) {
    Log::Info("{0}OnRequestFail_AccountInfoGet", PREFIX);
    _command_AccountInfoGet->ResetRequest();
    DispatchEventAccountInfoGetFail();
}

void PlayFabServiceModulePlayerData::OnAccountTimeOut(Core::KEventSender, const Account::TimeOutEventArgs&) {
    Log::Info("{0}OnRequestTimeOut_AccountInfoGet", PREFIX);
    _command_AccountInfoGet->ResetRequest();
    DispatchEventAccountInfoGetFail();
}

// --- display name ---

void PlayFabServiceModulePlayerData::OnUpdateTitleDisplayName(const std::string& displayName) {
    Log::Info("{0}RequestCommand_UpdateTitleDisplayName", PREFIX);
    PFCommand_UpdateTitleDisplayNameRequestData data;
    data.DisplayName = displayName;
    _command_UpdateTitleDisplayName->Request(Name::RequestModel{data}, true);
}

void PlayFabServiceModulePlayerData::OnNameSuccess(Core::KEventSender, const Name::SuccessEventArgs&) {
    Log::Info("{0}OnRequestSuccess_UpdateTitleDisplayName", PREFIX);
    Platform::SettingsStore::Shared().SetInt(TITLE_DISPLAYNAME_SET, 1);
    _playFabService.UpdateTitleDisplayNameSuccess();
}

void PlayFabServiceModulePlayerData::OnNameFail(Core::KEventSender, const Name::FailEventArgs& e) {
    Log::Info("{0}OnRequestFail_UpdateTitleDisplayName", PREFIX);
    _command_UpdateTitleDisplayName->ResetRequest();
    if (auto reason = DisplayNameFailReason(e.Error)) _playFabService.UpdateTitleDisplayNameFail(*reason);
}

void PlayFabServiceModulePlayerData::OnNameTimeOut(Core::KEventSender, const Name::TimeOutEventArgs&) {
    Log::Info("{0}OnRequestTimeOut_UpdateTitleDisplayName", PREFIX);
    _command_UpdateTitleDisplayName->ResetRequest();
    _playFabService.UpdateTitleDisplayNameFail(UpdateTitleDisplayNameFailReason::Timeout);
}

// --- avatar ---

void PlayFabServiceModulePlayerData::OnUpdateAvatarUrl(const std::string& avatarName) {
    PFCommand_UpdateAvatarUrlRequestData data;
    data.ImageUrl = avatarName;
    _command_UpdateAvatarUrl->Request(Avatar::RequestModel{data}, true);
}

void PlayFabServiceModulePlayerData::OnAvatarSuccess(Core::KEventSender, const Avatar::SuccessEventArgs&) {
    Log::Info("{0}OnRequestSuccess_UpdateAvatarUrl", PREFIX);
    Platform::SettingsStore::Shared().SetInt(TITLE_AVATARNAME_SET, 1);
    _playFabService.UpdateAvatarNameSuccess();
}

void PlayFabServiceModulePlayerData::OnAvatarFail(Core::KEventSender, const Avatar::FailEventArgs&) {
    Log::Info("{0}OnRequestFail_UpdateAvatarUrl", PREFIX);
    _command_UpdateAvatarUrl->ResetRequest();
    _playFabService.UpdateAvatarNameFail();
}

void PlayFabServiceModulePlayerData::OnAvatarTimeOut(Core::KEventSender, const Avatar::TimeOutEventArgs&) {
    Log::Info("{0}OnRequestTimeOut_UpdateAvatarUrl", PREFIX);
    _command_UpdateAvatarUrl->ResetRequest();
    _playFabService.UpdateAvatarNameFail();
}

}  // namespace Tessaly::Swishvale::Backend
