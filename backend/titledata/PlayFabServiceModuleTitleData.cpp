/*
 * Sends the title-data command and turns its outcome into one report to the PlayFab service.
 * OnInit has to run before OnRequestTitleData, which uses the command created there. A result is
 * first saved to the title-data store, then its version numbers are copied on, and the service
 * hears of it last; a failure or timeout leaves the stored data as it was.
 */
#include "backend/titledata/PlayFabServiceModuleTitleData.h"

#include "backend/KPlayFabService.h"
#include "backend/data/PlayFabDataStore.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;

PlayFabServiceModuleTitleData::~PlayFabServiceModuleTitleData() = default;

void PlayFabServiceModuleTitleData::OnInit() {
    Log::Info("[PlayFabServiceModuleTitleData] - OnInit");
    _command_TitleDataGet = std::make_unique<PFCommand_TitleDataGet>();
    _command_TitleDataGet->Begin();
}

void PlayFabServiceModuleTitleData::OnDeInit() {
    Log::Info("[PlayFabServiceModuleTitleData] - OnDeInit");
}

void PlayFabServiceModuleTitleData::OnRequestTitleData() {
    Log::Info("PlayFabServiceModuleTitleData.RequestCommand_TitleDataGet");
    // No keys and no label: every key as published.
    _command_TitleDataGet->Send(
        PFCommand_TitleDataGet::RequestModel{PFCommand_TitleDataGetRequestData{}}, true, this,
        [this](const Platform::PlayFab::GetTitleDataResult& result) {
            OnRequestSuccess_TitleDataGet(result);
        },
        _command_TitleDataGet->FailOrTimeOut(
            [this](const Platform::BackendError&) { OnRequestFail_TitleDataGet(); },
            [this] { OnRequestTimeOut_TitleDataGet(); }));
}

void PlayFabServiceModuleTitleData::OnRequestSuccess_TitleDataGet(
    const Platform::PlayFab::GetTitleDataResult& result) {
    Log::Info("PlayFabServiceModuleTitleData.OnRequestSuccess_TitleDataGet");
    // The client model has no absent table; an empty one carries nothing to store either.
    PlayFabTitleDataStore::Save(result.Data.empty() ? nullptr : &result.Data);
    // Runs after Save, which fills this slot. The slot is null when no VersionConfig has been
    // read; when the new one is absent or unreadable, the last good record is copied again.
    if (const auto& version = PlayFabTitleDataStore::PlayFabVersionConfigTitleData) {
        PlayFabDataStore::ApiVersion = version->ApiVersion;
        PlayFabDataStore::MinApiVersion_Android = version->MinApiVersion_Android;
        PlayFabDataStore::MinApiVersion_IOS = version->MinApiVersion_IOS;
    }
    // Also reached with an empty table; Save then keeps the earlier records and sets
    // UpdateRepository to false.
    _playFabService.TitleDataModuleSuccess();
}

void PlayFabServiceModuleTitleData::OnRequestFail_TitleDataGet() {
    Log::Info("PlayFabServiceModuleTitleData.OnRequestFail_TitleDataGet");
    // Reset before the report, so that code run by TitleDataModuleFail finds the command already
    // reset.
    _command_TitleDataGet->ResetRequest();
    _playFabService.TitleDataModuleFail();
}

void PlayFabServiceModuleTitleData::OnRequestTimeOut_TitleDataGet() {
    Log::Info("PlayFabServiceModuleTitleData.OnRequestTimeOut_TitleDataGet");
    _command_TitleDataGet->ResetRequest();
    _playFabService.TitleDataModuleFail();
}

}  // namespace Tessaly::Swishvale::Backend
