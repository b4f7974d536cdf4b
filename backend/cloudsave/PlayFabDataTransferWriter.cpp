#include "backend/cloudsave/PlayFabDataTransferWriter.h"

#include "backend/cloudsave/PlayFabDataTransferProvider.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {
namespace {

using Platform::BackendClient;
using Platform::Log;

// The login the backend needs before any entry is sent.
bool AllowStorageEngineRequests(const char* owner) {
    // The login state store is not in the tree yet: the backend client's own session stands in.
    if (!BackendClient::IsClientLoggedIn()) {
        Log::Info("{0}.AllowStorageEngineRequests: Failed (Reason: PlayFabDataStore.LoggedIn is false!)",
                  owner);
        return false;
    }
    if (BackendClient::PlayFabId().empty()) {
        Log::Info(
            "{0}.AllowStorageEngineRequests: Failed (Reason: PlayFabDataStore.PlayFabId is NULL or Empty)",
            owner);
        return false;
    }
    Log::Info("{0}.AllowStorageEngineRequests: Success (UserId: {1}))", owner, BackendClient::PlayFabId());
    return true;
}

}  // namespace

PlayFabDataTransferWriter::PlayFabDataTransferWriter(PlayFabDataTransferRepositories repositories)
    : _repositories(std::move(repositories)) {}

std::vector<std::map<std::string, std::string>> PlayFabDataTransferWriter::Batches(
    const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<std::map<std::string, std::string>> batches;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i % BATCH_SIZE == 0) batches.emplace_back();
        batches.back().insert(entries[i]);
    }
    if (batches.empty()) batches.emplace_back();  // an empty set still goes out once
    return batches;
}

void PlayFabDataTransferWriter::SendWriteRequest(bool all) {
    if (_state != PlayFabDataTransferModuleState::Idle) {
        OnPlayFabWriteStorageObjectsFailedEvent.Raise();
        return;
    }
    _state = PlayFabDataTransferModuleState::WaitingResponse;

    const std::string folder = PlayFabDataTransferProvider::Folders().front();
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> keys;
    for (const Tessaly::Data::KRepositoryInfo& info : _repositories()) {
        if (info.Repository == nullptr) continue;
        if (!all && !info.Repository->IsDirty()) continue;
        if (!info.Repository->Config().Savable()) continue;
        const std::string& key = info.Repository->Config().Key();
        std::string text = PlayFabDataTransferProvider::ReadUploadText(folder, key);
        // A file that is missing or no JSON object or array stays out, and stays dirty.
        if (!Platform::IsValidJson(text)) continue;
        keys.push_back(key);
        entries.emplace_back(PlayFabDataTransferProvider::EntryName(folder, key), std::move(text));
    }

    _completedRequestCount = 0;
    if (!AllowStorageEngineRequests("PlayFabDataTransferWriter")) {
        _state = PlayFabDataTransferModuleState::Idle;
        OnPlayFabWriteStorageObjectsFailedEvent.Raise();
        return;
    }
    _cachedKeyList = std::move(keys);
    _writeDataSetList = Batches(entries);
    SendNextBatch();
}

void PlayFabDataTransferWriter::SendNextBatch() {
    Platform::PlayFab::UpdateUserDataRequest request;
    request.Data = _writeDataSetList[static_cast<std::size_t>(_completedRequestCount)];
    Platform::Weak<PlayFabDataTransferWriter> self(this);
    BackendClient::UpdateUserData(
        request,
        [self](const Platform::PlayFab::UpdateUserDataResult&) {
            PlayFabDataTransferWriter* writer = self.Get();
            if (writer == nullptr) return;
            Log::Info("PlayFabDataTransferWriter.WriteStorageObjects.OnUpdateUserDataSuccess");
            ++writer->_completedRequestCount;
            if (static_cast<std::size_t>(writer->_completedRequestCount) < writer->_writeDataSetList.size()) {
                writer->SendNextBatch();
                return;
            }
            writer->_state = PlayFabDataTransferModuleState::Idle;
            for (const Tessaly::Data::KRepositoryInfo& info : writer->_repositories()) {
                if (info.Repository == nullptr) continue;
                for (const std::string& key : writer->_cachedKeyList) {
                    if (info.Repository->Config().Key() == key) info.Repository->SetIsDirty(false);
                }
            }
            writer->OnPlayFabWriteStorageObjectsSuccessEvent.Raise();
        },
        [self](const Platform::BackendError& error) {
            PlayFabDataTransferWriter* writer = self.Get();
            if (writer == nullptr) return;
            Log::Info(
                "PlayFabDataTransferWriter.WriteStorageObjects.OnUpdateUserDataFail: ErrorCode: {0}: "
                "ErrorMessage: {1})",
                Platform::BackendErrorCodeName(error.ErrorCode), error.ErrorMessage);
            writer->Fail();
        });
}

void PlayFabDataTransferWriter::Fail() {
    _state = PlayFabDataTransferModuleState::Idle;
    OnPlayFabWriteStorageObjectsFailedEvent.Raise();
}

}  // namespace Tessaly::Swishvale::Backend
