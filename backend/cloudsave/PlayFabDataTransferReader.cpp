#include "backend/cloudsave/PlayFabDataTransferReader.h"

#include <filesystem>
#include <set>

#include "backend/cloudsave/PlayFabDataTransferProvider.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/playfab/BackendClient.h"
#include "platform/storage/AtomicFile.h"

namespace Tessaly::Swishvale::Backend {
namespace {

using Platform::BackendClient;
using Platform::Log;

bool AllowStorageEngineRequests() {
    // The login state store is not in the tree yet: the backend client's own session stands in.
    if (!BackendClient::IsClientLoggedIn()) {
        Log::Info(
            "PlayFabDataTransferReader.AllowStorageEngineRequests: Failed (Reason: PlayFabDataStore.LoggedIn "
            "is false!)");
        return false;
    }
    if (BackendClient::PlayFabId().empty()) {
        Log::Info(
            "PlayFabDataTransferReader.AllowStorageEngineRequests: Failed (Reason: "
            "PlayFabDataStore.PlayFabId is NULL or "
            "Empty)");
        return false;
    }
    Log::Info("PlayFabDataTransferReader.AllowStorageEngineRequests: Success (UserId: {0}))",
              BackendClient::PlayFabId());
    return true;
}

}  // namespace

PlayFabDataTransferReader::PlayFabDataTransferReader(PlayFabDataTransferRepositories repositories)
    : _repositories(std::move(repositories)) {}

void PlayFabDataTransferReader::SendReadRequest() {
    Send(false);
}
void PlayFabDataTransferReader::SendReadAllRequest() {
    Send(true);
}

void PlayFabDataTransferReader::Send(bool all) {
    if (_state != PlayFabDataTransferModuleState::Idle) {
        Log::Info("PlayFabDataTransferReadSubModule.SendReadRequest: Module is not Idle!");
        OnPlayFabReadStorageObjectsFailedEvent.Raise();
        return;
    }
    _state = PlayFabDataTransferModuleState::WaitingResponse;
    std::vector<std::string> names;
    for (const Tessaly::Data::KRepositoryInfo& info : _repositories()) {
        if (info.Repository == nullptr) continue;
        if (!all && !info.Repository->Config().Savable()) continue;
        for (const std::string& folder : PlayFabDataTransferProvider::Folders()) {
            names.push_back(PlayFabDataTransferProvider::EntryName(folder, info.Repository->Config().Key()));
        }
    }
    if (!AllowStorageEngineRequests()) {
        _state = PlayFabDataTransferModuleState::Idle;
        OnPlayFabReadStorageObjectsFailedEvent.Raise();
        return;
    }
    Platform::PlayFab::GetUserDataRequest request;
    request.Keys = names;
    request.PlayFabId = BackendClient::PlayFabId();
    Platform::Weak<PlayFabDataTransferReader> self(this);
    BackendClient::GetUserData(
        request,
        [self, asked = std::set<std::string>(names.begin(), names.end())](
            const Platform::PlayFab::GetUserDataResult& result) {
            PlayFabDataTransferReader* reader = self.Get();
            if (reader == nullptr) return;
            Log::Info("PlayFabDataTransferReader.ReadStorageObjects: OnGetUserDataSuccess");
            if (result.Data) {
                for (const auto& [name, record] : *result.Data) {
                    // An entry name becomes a path: only the names asked for are ever written.
                    if (!asked.contains(name)) continue;
                    if (!Platform::IsValidJson(record.Value)) continue;
                    const std::string path = PlayFabDataTransferProvider::DownloadFilePath(name);
                    std::error_code ignored;
                    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
                    if (!Platform::AtomicFile::WriteText(path, record.Value)) {
                        Log::Error("PlayFabDataTransferReader.ReadStorageObjects: {0} could not be written",
                                   name);
                    }
                }
            }
            reader->_state = PlayFabDataTransferModuleState::Idle;
            reader->OnPlayFabReadStorageObjectsSuccessEvent.Raise();
        },
        [self](const Platform::BackendError& error) {
            PlayFabDataTransferReader* reader = self.Get();
            if (reader == nullptr) return;
            Log::Info(
                "PlayFabDataTransferReader.ReadStorageObjects: OnGetUserDataFail: ErrorCode: {0}: "
                "ErrorMessage: {1}",
                Platform::BackendErrorCodeName(error.ErrorCode), error.ErrorMessage);
            reader->_state = PlayFabDataTransferModuleState::Idle;
            reader->OnPlayFabReadStorageObjectsFailedEvent.Raise();
        });
}

}  // namespace Tessaly::Swishvale::Backend
