/*
 * Sends four player requests to the backend (read-only data, account info, display name, avatar)
 * and passes each outcome on. Every request has its own command object, created in OnInit, which
 * therefore must run before any request. An outcome goes to a success, failure or time-out
 * handler, which informs the service or dispatches an account event. Failure and time-out handlers
 * reset their command before they report, so a listener that asks again at once meets a command
 * already reset.
 */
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

// Maps a backend error to the reason shown for a refused name: NameNotAvailable, for example,
// becomes AlreadyInUse. Every path returns a value, so the optional is never empty. A time-out
// doesn't pass through here; OnNameTimeOut reports its own reason.
std::optional<UpdateTitleDisplayNameFailReason> DisplayNameFailReason(const Platform::BackendError& error) {
    switch (error.Code()) {
        case Platform::BackendErrorCode::ProfaneDisplayName:
            return UpdateTitleDisplayNameFailReason::ProfaneDisplayName;
        case Platform::BackendErrorCode::NameNotAvailable:
            return UpdateTitleDisplayNameFailReason::AlreadyInUse;
        default:
            // Every other error is answered too, so no screen waits on it for good.
            return UpdateTitleDisplayNameFailReason::Other;
    }
}

PlayFabServiceModulePlayerData::~PlayFabServiceModulePlayerData() = default;

void PlayFabServiceModulePlayerData::OnInit() {
    Log::Info("[PlayFabServiceModulePlayerData] - OnInit");
    // All four commands are made before the first one begins. Running OnInit again replaces them
    // with new objects.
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
    // The commands are left in place here; nothing is reset or cancelled.
    Log::Info("[PlayFabServiceModulePlayerData] - OnDeInit");
}

// --- read-only data ---

void PlayFabServiceModulePlayerData::OnGetPlayerReadOnlyData() {
    Log::Info("{0}RequestCommand_GetPlayerReadOnlyData", PREFIX);
    // No keys and no player id: every read-only entry of the logged-in player.
    _command_GetPlayerReadOnlyData->Send(
        ReadOnly::RequestModel{PFCommand_GetPlayerReadOnlyDataRequestData{}}, true, this,
        [this](const ReadOnly::Result& result) { OnReadOnlySuccess(result); },
        _command_GetPlayerReadOnlyData->FailOrTimeOut(
            [this](const Platform::BackendError&) { OnReadOnlyFail(); }, [this] { OnReadOnlyTimeOut(); }));
}

void PlayFabServiceModulePlayerData::OnReadOnlySuccess(const ReadOnly::Result& result) {
    Log::Info("{0}OnRequestSuccess_GetPlayerReadOnlyData", PREFIX);
    // Save gets a pointer into the result, or null when the reply had no map. It runs before the
    // service is told, so whoever reacts to the success reads the new records. A reply without a
    // map still counts as a success; only UpdateRepository, now false, shows the difference.
    PlayFabPlayerDataStore::Save(result.Data ? &*result.Data : nullptr);
    _playFabService.RequestPlayerReadOnlyDataSuccess();
}

void PlayFabServiceModulePlayerData::OnReadOnlyFail() {
    Log::Info("{0}OnRequestFail_GetPlayerReadOnlyData", PREFIX);
    _command_GetPlayerReadOnlyData->ResetRequest();
    _playFabService.RequestPlayerReadOnlyDataFail();
}

void PlayFabServiceModulePlayerData::OnReadOnlyTimeOut() {
    Log::Info("{0}OnRequestTimeOut_GetPlayerReadOnlyData", PREFIX);
    // A time-out is reported just as a failure is, so the service can't tell the two apart for
    // this request.
    _command_GetPlayerReadOnlyData->ResetRequest();
    _playFabService.RequestPlayerReadOnlyDataFail();
}

// --- account info ---

void PlayFabServiceModulePlayerData::OnAccountInfoGet() {
    Log::Info("{0}RequestCommand_AccountInfoGet", PREFIX);
    PFCommand_AccountInfoGetRequestData data;
    // The request joins two sources: the authentication context held in memory by the login store
    // and the player id kept in the settings. Both are read at the moment of sending, so a login
    // that changes them must finish first.
    data.AuthenticationContext = PlayFabLoginDataStore::AuthenticationContext;
    data.PlayFabId = Platform::SettingsStore::Shared().GetString(PlayFabLoginDataStore::PLAYFAB_ID_KEY);
    _command_AccountInfoGet->Send(
        Account::RequestModel{data}, true, this,
        [this](const Account::Result& result) { OnAccountSuccess(result); },
        _command_AccountInfoGet->FailOrTimeOut([this](const Platform::BackendError&) { OnAccountFail(); },
                                               [this] { OnAccountTimeOut(); }));
}

void PlayFabServiceModulePlayerData::OnAccountSuccess(const Account::Result& result) {
    Log::Info("{0}OnRequestSuccess_AccountInfoGet", PREFIX);
    // A reply without the account carries nothing the login could use: heard as a failure.
    if (!result.AccountInfo) return DispatchEventAccountInfoGetFail();
    // The account is taken out of the optional only after the check above, so listeners to the
    // success event always receive one.
    DispatchEventAccountInfoGetSuccess(*result.AccountInfo);
}

void PlayFabServiceModulePlayerData::OnAccountFail() {
    Log::Info("{0}OnRequestFail_AccountInfoGet", PREFIX);
    // This reset belongs to failed and timed-out requests; a reply that arrives without an account
    // reports failure without it.
    _command_AccountInfoGet->ResetRequest();
    DispatchEventAccountInfoGetFail();
}

void PlayFabServiceModulePlayerData::OnAccountTimeOut() {
    Log::Info("{0}OnRequestTimeOut_AccountInfoGet", PREFIX);
    _command_AccountInfoGet->ResetRequest();
    DispatchEventAccountInfoGetFail();
}

// --- display name ---

void PlayFabServiceModulePlayerData::OnUpdateTitleDisplayName(const std::string& displayName) {
    Log::Info("{0}RequestCommand_UpdateTitleDisplayName", PREFIX);
    PFCommand_UpdateTitleDisplayNameRequestData data;
    // The name is sent as given, with no trimming or length check here; a refusal comes back
    // through OnNameFail.
    data.DisplayName = displayName;
    _command_UpdateTitleDisplayName->Send(
        Name::RequestModel{data}, true, this, [this](const Name::Result& result) { OnNameSuccess(result); },
        _command_UpdateTitleDisplayName->FailOrTimeOut(
            [this](const Platform::BackendError& error) { OnNameFail(error); }, [this] { OnNameTimeOut(); }));
}

void PlayFabServiceModulePlayerData::OnNameSuccess(const Name::Result&) {
    Log::Info("{0}OnRequestSuccess_UpdateTitleDisplayName", PREFIX);
    // The flag is stored only once the backend has accepted the name, and before the service is
    // told, so code that reacts to the success already finds it set. A failure or time-out leaves
    // the setting as it was.
    Platform::SettingsStore::Shared().SetInt(TITLE_DISPLAYNAME_SET, 1);
    _playFabService.UpdateTitleDisplayNameSuccess();
}

void PlayFabServiceModulePlayerData::OnNameFail(const Platform::BackendError& error) {
    Log::Info("{0}OnRequestFail_UpdateTitleDisplayName", PREFIX);
    _command_UpdateTitleDisplayName->ResetRequest();
    // The reason goes along with the failure, so the receiver can tell a profane name from one
    // already taken.
    if (auto reason = DisplayNameFailReason(error)) _playFabService.UpdateTitleDisplayNameFail(*reason);
}

void PlayFabServiceModulePlayerData::OnNameTimeOut() {
    Log::Info("{0}OnRequestTimeOut_UpdateTitleDisplayName", PREFIX);
    _command_UpdateTitleDisplayName->ResetRequest();
    // Unlike the other three requests, this one reports a time-out as a reason of its own.
    _playFabService.UpdateTitleDisplayNameFail(UpdateTitleDisplayNameFailReason::Timeout);
}

// --- avatar ---

void PlayFabServiceModulePlayerData::OnUpdateAvatarUrl(const std::string& avatarName) {
    PFCommand_UpdateAvatarUrlRequestData data;
    // The URL field carries the avatar's name exactly as passed in; nothing here turns it into an
    // address.
    data.ImageUrl = avatarName;
    _command_UpdateAvatarUrl->Send(
        Avatar::RequestModel{data}, true, this,
        [this](const Avatar::Result& result) { OnAvatarSuccess(result); },
        _command_UpdateAvatarUrl->FailOrTimeOut([this](const Platform::BackendError&) { OnAvatarFail(); },
                                                [this] { OnAvatarTimeOut(); }));
}

void PlayFabServiceModulePlayerData::OnAvatarSuccess(const Avatar::Result&) {
    Log::Info("{0}OnRequestSuccess_UpdateAvatarUrl", PREFIX);
    // As with the display name, the flag is written only on success and before the service hears
    // of it.
    Platform::SettingsStore::Shared().SetInt(TITLE_AVATARNAME_SET, 1);
    _playFabService.UpdateAvatarNameSuccess();
}

void PlayFabServiceModulePlayerData::OnAvatarFail() {
    Log::Info("{0}OnRequestFail_UpdateAvatarUrl", PREFIX);
    // The error itself is dropped by the caller's lambda, so the service learns that the avatar
    // update failed but not why.
    _command_UpdateAvatarUrl->ResetRequest();
    _playFabService.UpdateAvatarNameFail();
}

void PlayFabServiceModulePlayerData::OnAvatarTimeOut() {
    Log::Info("{0}OnRequestTimeOut_UpdateAvatarUrl", PREFIX);
    _command_UpdateAvatarUrl->ResetRequest();
    _playFabService.UpdateAvatarNameFail();
}

}  // namespace Tessaly::Swishvale::Backend
