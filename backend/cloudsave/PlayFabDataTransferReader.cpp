/*
 * Fetches user-data entries by name and writes their values over the matching local files. Send
 * collects the names, checks the login and sends the command; its answer comes back through one of
 * three handlers, which return the state to Idle and raise one of the two events. The handlers
 * ignore an answer unless the state is WaitingResponse. Init has to run first, since it creates
 * the command.
 */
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
    // The command survives DeInit, so a second Init reuses it and only sets the flag again.
    if (!_command_UserDataGet) {
        _command_UserDataGet = std::make_unique<PFCommand_UserDataGet>();
        _command_UserDataGet->Begin();
    }
    _initialized = true;
}

void PlayFabDataTransferReader::DeInit() {
    // Before the first Init there is no command to reset, and this return keeps the null pointer
    // from being used.
    if (!_initialized) return;
    _initialized = false;
    // Nobody hears this download any more: its callbacks are dropped and its timed try must
    // not go out again.
    _command_UserDataGet->ResetRequest();
    // No event is raised, so the owner has to settle its own state, as the queue's DeInit does.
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
    if (!_initialized) {
        Log::Warning("PlayFabDataTransferReader.SendReadRequest: not initialised");
        OnPlayFabReadStorageObjectsFailedEvent.Raise();
        return;
    }
    // Set before the login check and the send: a refusal can arrive inside Send, and its handler
    // would ignore it if the state were still Idle.
    _state = State::WaitingResponse;
    std::vector<std::string> names;
    for (const Tessaly::Data::KRepositoryInfo& info : _repositories()) {
        if (info.Repository == nullptr) continue;
        if (!all && !info.Repository->Config().Savable()) continue;
        for (const std::string& folder : PlayFabDataTransferProvider::Folders()) {
            // One name for each folder: "Data/Common/" with the key "AppState" asks for
            // "Data.Common.AppState".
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
    // A refusal (offline, logged out) comes back as the failure inside this call.
    std::set<std::string> asked(data.KeyList.begin(), data.KeyList.end());
    // The names were copied into `asked` before the request took the list; the copy travels with
    // the callback, so an answer is checked against the names of its own request.
    _command_UserDataGet->Send(
        PFCommand_UserDataGet::RequestModel{std::move(data)}, true, this,
        [this, asked = std::move(asked)](const PFCommand_UserDataGet::Result& result) {
            OnRequestSuccess_UserDataGet(asked, result);
        },
        _command_UserDataGet->FailOrTimeOut(
            [this](const Platform::BackendError& error) { OnRequestFail_UserDataGet(error); },
            [this] { OnRequestTimeOut_UserDataGet(); }));
}

void PlayFabDataTransferReader::OnRequestSuccess_UserDataGet(const std::set<std::string>& asked,
                                                             const PFCommand_UserDataGet::Result& result) {
    // The command may still accept a late answer after its request failed: no download waits for it.
    if (_state != State::WaitingResponse) return;
    Log::Info("PlayFabDataTransferReader.ReadStorageObjects: OnGetUserDataSuccess");
    // An answer without data writes nothing and still counts as a success.
    if (result.Data) {
        for (const auto& [name, record] : *result.Data) {
            // An entry name becomes a path: only the names asked for are ever written.
            if (!asked.contains(name)) continue;
            // A value that fails this check leaves the local file as it was.
            if (!Platform::IsValidJson(record.Value)) continue;
            const std::string path = PlayFabDataTransferProvider::DownloadFilePath(name);
            std::error_code ignored;
            // The error code keeps this call from throwing on a file system error; a folder that
            // could not be made shows up as the failed write below.
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
            // One failed file does not stop the others, and the success event still follows: it
            // says that the answer was handled, not that each file was written.
            if (!Platform::AtomicFile::WriteText(path, record.Value)) {
                Log::Error("PlayFabDataTransferReader.ReadStorageObjects: {0} could not be written", name);
            }
        }
    }
    // Idle before the event, so that a listener can ask for the next download from inside its
    // callback.
    _state = State::Idle;
    OnPlayFabReadStorageObjectsSuccessEvent.Raise();
}

void PlayFabDataTransferReader::OnRequestFail_UserDataGet(const Platform::BackendError& error) {
    if (_state != State::WaitingResponse) return;
    Log::Info(
        "PlayFabDataTransferReader.ReadStorageObjects: OnGetUserDataFail: ErrorCode: {0}: ErrorMessage: {1}",
        Platform::BackendErrorCodeName(error.ErrorCode), error.ErrorMessage);
    Fail();
}

void PlayFabDataTransferReader::OnRequestTimeOut_UserDataGet() {
    if (_state != State::WaitingResponse) return;
    Log::Info("PlayFabDataTransferReader.ReadStorageObjects: OnUserDataGetRequestTimeOut");
    Fail();
}

void PlayFabDataTransferReader::Fail() {
    // The same order as on success: state first, event second.
    _state = State::Idle;
    OnPlayFabReadStorageObjectsFailedEvent.Raise();
}

}  // namespace Tessaly::Swishvale::Backend
