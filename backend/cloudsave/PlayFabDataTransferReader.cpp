#include "backend/cloudsave/PlayFabDataTransferReader.h"

#include <filesystem>
#include <set>

#include "backend/cloudsave/PlayFabDataTransferLoginCheck.h"
#include "backend/cloudsave/PlayFabDataTransferProvider.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/storage/AtomicFile.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;
using State = PlayFabDataTransferModuleState;

PlayFabDataTransferReader::PlayFabDataTransferReader(PlayFabDataTransferRepositories repositories)
    : _repositories(std::move(repositories)) {}

PlayFabDataTransferReader::~PlayFabDataTransferReader() = default;

void PlayFabDataTransferReader::Init() {
    if (!_command_UserDataGet) {
        _command_UserDataGet = std::make_unique<PFCommand_UserDataGet>();
        _command_UserDataGet->Begin();
    }
    if (_listening) return;
    _listening = true;
    _command_UserDataGet->OnRequestSuccessEvent.Add(this,
                                                    &PlayFabDataTransferReader::OnRequestSuccess_UserDataGet);
    _command_UserDataGet->OnRequestFailEvent.Add(this, &PlayFabDataTransferReader::OnRequestFail_UserDataGet);
    _command_UserDataGet->OnRequestTimeOutEvent.Add(this,
                                                    &PlayFabDataTransferReader::OnRequestTimeOut_UserDataGet);
}

void PlayFabDataTransferReader::DeInit() {
    if (!_listening) return;
    _listening = false;
    _command_UserDataGet->OnRequestSuccessEvent.Remove(
        this, &PlayFabDataTransferReader::OnRequestSuccess_UserDataGet);
    _command_UserDataGet->OnRequestFailEvent.Remove(this,
                                                    &PlayFabDataTransferReader::OnRequestFail_UserDataGet);
    _command_UserDataGet->OnRequestTimeOutEvent.Remove(
        this, &PlayFabDataTransferReader::OnRequestTimeOut_UserDataGet);
    // Nobody hears this download any more: its timed try must not go out again.
    _command_UserDataGet->ResetRequest();
    _state = State::Idle;
}

void PlayFabDataTransferReader::SendReadRequest() {
    Send(false);
}
void PlayFabDataTransferReader::SendReadAllRequest() {
    Send(true);
}

void PlayFabDataTransferReader::Send(bool all) {
    if (_state != State::Idle) {
        Log::Info("PlayFabDataTransferReadSubModule.SendReadRequest: Module is not Idle!");
        OnPlayFabReadStorageObjectsFailedEvent.Raise();
        return;
    }
    if (!_listening) {
        Log::Warning("PlayFabDataTransferReader.SendReadRequest: not initialised");
        OnPlayFabReadStorageObjectsFailedEvent.Raise();
        return;
    }
    _state = State::WaitingResponse;
    std::vector<std::string> names;
    for (const Tessaly::Data::KRepositoryInfo& info : _repositories()) {
        if (info.Repository == nullptr) continue;
        if (!all && !info.Repository->Config().Savable()) continue;
        for (const std::string& folder : PlayFabDataTransferProvider::Folders()) {
            names.push_back(PlayFabDataTransferProvider::EntryName(folder, info.Repository->Config().Key()));
        }
    }
    if (!PlayFabDataTransferLoginCheck::AllowStorageEngineRequests("PlayFabDataTransferReader")) {
        Fail();
        return;
    }
    PFCommand_UserDataGetRequestData data;
    data.KeyList = std::move(names);
    data.PlayFabId = PlayFabLoginDataStore::PlayFabId();
    // A refusal (offline, logged out) comes back as the failure event inside this call.
    _command_UserDataGet->Request(PFCommand_UserDataGet::RequestModel{std::move(data)}, true);
}

void PlayFabDataTransferReader::OnRequestSuccess_UserDataGet(
    Core::KEventSender, const PFCommand_UserDataGet::SuccessEventArgs& e) {
    // The command may still accept a late answer after its request failed: no download waits for it.
    if (_state != State::WaitingResponse) return;
    Log::Info("PlayFabDataTransferReader.ReadStorageObjects: OnGetUserDataSuccess");
    const std::vector<std::string>& keys = e.RequestModel.Data.KeyList;
    const std::set<std::string> asked(keys.begin(), keys.end());
    if (e.Result.Data) {
        for (const auto& [name, record] : *e.Result.Data) {
            // An entry name becomes a path: only the names asked for are ever written.
            if (!asked.contains(name)) continue;
            if (!Platform::IsValidJson(record.Value)) continue;
            const std::string path = PlayFabDataTransferProvider::DownloadFilePath(name);
            std::error_code ignored;
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
            if (!Platform::AtomicFile::WriteText(path, record.Value)) {
                Log::Error("PlayFabDataTransferReader.ReadStorageObjects: {0} could not be written", name);
            }
        }
    }
    _state = State::Idle;
    OnPlayFabReadStorageObjectsSuccessEvent.Raise();
}

void PlayFabDataTransferReader::OnRequestFail_UserDataGet(Core::KEventSender,
                                                          const PFCommand_UserDataGet::FailEventArgs& e) {
    if (_state != State::WaitingResponse) return;
    Log::Info(
        "PlayFabDataTransferReader.ReadStorageObjects: OnGetUserDataFail: ErrorCode: {0}: ErrorMessage: {1}",
        Platform::BackendErrorCodeName(e.Error.ErrorCode), e.Error.ErrorMessage);
    Fail();
}

void PlayFabDataTransferReader::OnRequestTimeOut_UserDataGet(Core::KEventSender,
                                                             const PFCommand_UserDataGet::TimeOutEventArgs&) {
    if (_state != State::WaitingResponse) return;
    Log::Info("PlayFabDataTransferReader.ReadStorageObjects: OnUserDataGetRequestTimeOut");
    Fail();
}

void PlayFabDataTransferReader::Fail() {
    _state = State::Idle;
    OnPlayFabReadStorageObjectsFailedEvent.Raise();
}

}  // namespace Tessaly::Swishvale::Backend
