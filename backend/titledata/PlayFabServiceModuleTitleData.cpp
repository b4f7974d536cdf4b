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

void PlayFabServiceModuleTitleData::OnAddEvents() {
    _command_TitleDataGet->OnRequestSuccessEvent.Add(
        this, &PlayFabServiceModuleTitleData::OnRequestSuccess_TitleDataGet);
    _command_TitleDataGet->OnRequestFailEvent.Add(this,
                                                  &PlayFabServiceModuleTitleData::OnRequestFail_TitleDataGet);
    _command_TitleDataGet->OnRequestTimeOutEvent.Add(
        this, &PlayFabServiceModuleTitleData::OnRequestTimeOut_TitleDataGet);
}

void PlayFabServiceModuleTitleData::OnRemoveEvents() {
    _command_TitleDataGet->OnRequestSuccessEvent.Remove(
        this, &PlayFabServiceModuleTitleData::OnRequestSuccess_TitleDataGet);
    _command_TitleDataGet->OnRequestFailEvent.Remove(
        this, &PlayFabServiceModuleTitleData::OnRequestFail_TitleDataGet);
    _command_TitleDataGet->OnRequestTimeOutEvent.Remove(
        this, &PlayFabServiceModuleTitleData::OnRequestTimeOut_TitleDataGet);
}

void PlayFabServiceModuleTitleData::OnRequestTitleData() {
    Log::Info("PlayFabServiceModuleTitleData.RequestCommand_TitleDataGet");
    // No keys and no label: every key as published.
    _command_TitleDataGet->Request(PFCommand_TitleDataGet::RequestModel{PFCommand_TitleDataGetRequestData{}},
                                   true);
}

void PlayFabServiceModuleTitleData::OnRequestSuccess_TitleDataGet(
    Core::KEventSender, const PFCommand_TitleDataGet::SuccessEventArgs& e) {
    Log::Info("PlayFabServiceModuleTitleData.OnRequestSuccess_TitleDataGet");
    // The client model has no absent table; an empty one carries nothing to store either.
    PlayFabTitleDataStore::Save(e.Result.Data.empty() ? nullptr : &e.Result.Data);
    if (const auto& version = PlayFabTitleDataStore::PlayFabVersionConfigTitleData) {
        PlayFabDataStore::ApiVersion = version->ApiVersion;
        PlayFabDataStore::MinApiVersion_Android = version->MinApiVersion_Android;
        PlayFabDataStore::MinApiVersion_IOS = version->MinApiVersion_IOS;
    }
    _playFabService.TitleDataModuleSuccess();
}

void PlayFabServiceModuleTitleData::OnRequestFail_TitleDataGet(Core::KEventSender,
                                                               const PFCommand_TitleDataGet::FailEventArgs&) {
    Log::Info("PlayFabServiceModuleTitleData.OnRequestFail_TitleDataGet");
    _command_TitleDataGet->ResetRequest();
    _playFabService.TitleDataModuleFail();
}

void PlayFabServiceModuleTitleData::OnRequestTimeOut_TitleDataGet(
    Core::KEventSender, const PFCommand_TitleDataGet::TimeOutEventArgs&) {
    Log::Info("PlayFabServiceModuleTitleData.OnRequestTimeOut_TitleDataGet");
    _command_TitleDataGet->ResetRequest();
    _playFabService.TitleDataModuleFail();
}

}  // namespace Tessaly::Swishvale::Backend
