/*
 * Uploads the local files of the player repositories as user-data entries, batch by batch.
 * SendWriteRequest gathers the entries, checks the login and cuts them into batches; each success
 * then sends the next batch, with _completedRequestCount as the index. After the last one the
 * dirty flags of the sent keys are cleared and the success event is raised. A failure or timeout
 * in any batch ends the whole upload. Init has to run first, since it creates the command.
 */
#include "backend/cloudsave/PlayFabDataTransferWriter.h"

#include "backend/cloudsave/PlayFabDataTransferLoginCheck.h"
#include "backend/cloudsave/PlayFabDataTransferProvider.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;
using State = PlayFabDataTransferModuleState;

PlayFabDataTransferWriter::PlayFabDataTransferWriter(PlayFabDataTransferRepositories repositories)
    : _repositories(std::move(repositories)) {}

PlayFabDataTransferWriter::~PlayFabDataTransferWriter() = default;

void PlayFabDataTransferWriter::Init() {
    if (!_command_UserDataUpdate) {
        _command_UserDataUpdate = std::make_unique<PFCommand_UserDataUpdate>();
        _command_UserDataUpdate->Begin();
    }
    _initialized = true;
}

void PlayFabDataTransferWriter::DeInit() {
    // Until the first Init there is no command to reset.
    if (!_initialized) return;
    _initialized = false;
    // Nobody hears this upload any more: its callbacks are dropped and its timed try must
    // not go out again.
    _command_UserDataUpdate->ResetRequest();
    _state = State::Idle;
}

std::vector<std::map<std::string, std::string>> PlayFabDataTransferWriter::Batches(
    const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<std::map<std::string, std::string>> batches;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A new batch opens at each multiple of BATCH_SIZE: 23 entries open one at 0, 10 and 20
        // and give batches of 10, 10 and 3.
        if (i % BATCH_SIZE == 0) batches.emplace_back();
        // Inserting into a map keeps the first of two entries with the same name in one batch.
        batches.back().insert(entries[i]);
    }
    if (batches.empty()) batches.emplace_back();  // an empty set still goes out once
    return batches;
}

void PlayFabDataTransferWriter::SendWriteRequest(bool all) {
    if (_state != State::Idle) {
        OnPlayFabWriteStorageObjectsFailedEvent.Raise();
        return;
    }
    if (!_initialized) {
        Log::Warning("PlayFabDataTransferWriter.SendWriteRequest: not initialised");
        OnPlayFabWriteStorageObjectsFailedEvent.Raise();
        return;
    }
    // Set before anything can fail inside the send, because the handlers act only while the state
    // is WaitingResponse.
    _state = State::WaitingResponse;

    // Uploads use the first folder alone, while the reader asks for entries in each one, so the
    // folder list must not be empty.
    const std::string folder = PlayFabDataTransferProvider::Folders().front();
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> keys;
    for (const Tessaly::Data::KRepositoryInfo& info : _repositories()) {
        if (info.Repository == nullptr) continue;
        // Only a request for all takes clean repositories along; the savable check below applies
        // to both kinds.
        if (!all && !info.Repository->IsDirty()) continue;
        if (!info.Repository->Config().Savable()) continue;
        const std::string& key = info.Repository->Config().Key();
        // The text comes from the file on disk, so changes that a repository holds only in memory
        // are not part of the upload.
        std::string text = PlayFabDataTransferProvider::ReadUploadText(folder, key);
        // A file that is missing or no JSON object or array stays out, and stays dirty.
        if (!Platform::IsValidJson(text)) continue;
        // Keys are noted only for entries that really go out, since this list later decides whose
        // dirty flag is cleared.
        keys.push_back(key);
        entries.emplace_back(PlayFabDataTransferProvider::EntryName(folder, key), std::move(text));
    }

    // The count is also the index of the next batch, so each upload has to start from 0.
    _completedRequestCount = 0;
    if (!PlayFabDataTransferLoginCheck::AllowStorageEngineRequests("PlayFabDataTransferWriter")) {
        _state = State::Idle;
        OnPlayFabWriteStorageObjectsFailedEvent.Raise();
        return;
    }
    _cachedKeyList = std::move(keys);
    _writeDataSetList = Batches(entries);
    SendNextBatch();
}

void PlayFabDataTransferWriter::SendNextBatch() {
    PFCommand_UserDataUpdateRequestData data;
    // Batches returns at least one batch, so index 0 exists even with nothing to upload. The batch
    // is copied, and the list keeps its size for the check after each success.
    data.DataSet = _writeDataSetList[static_cast<std::size_t>(_completedRequestCount)];
    // A refusal (offline, logged out) comes back as the failure inside this call.
    _command_UserDataUpdate->Send(
        PFCommand_UserDataUpdate::RequestModel{std::move(data)}, true, this,
        [this](const PFCommand_UserDataUpdate::Result&) { OnRequestSuccess_UserDataUpdate(); },
        _command_UserDataUpdate->FailOrTimeOut(
            [this](const Platform::BackendError& error) { OnRequestFail_UserDataUpdate(error); },
            [this] { OnRequestTimeOut_UserDataUpdate(); }));
}

void PlayFabDataTransferWriter::OnRequestSuccess_UserDataUpdate() {
    // The command may still accept a late answer after its request failed: no upload waits for it.
    if (_state != State::WaitingResponse) return;
    Log::Info("PlayFabDataTransferWriter.WriteStorageObjects.OnUpdateUserDataSuccess");
    ++_completedRequestCount;
    // With three batches, counts 1 and 2 send the next one and count 3 falls through to the end.
    if (static_cast<std::size_t>(_completedRequestCount) < _writeDataSetList.size()) {
        SendNextBatch();
        return;
    }
    _state = State::Idle;
    // Reached only after the last batch. The repositories are walked afresh and matched by key,
    // since only the keys were kept from the start of the upload.
    for (const Tessaly::Data::KRepositoryInfo& info : _repositories()) {
        if (info.Repository == nullptr) continue;
        for (const std::string& key : _cachedKeyList) {
            if (info.Repository->Config().Key() == key) info.Repository->SetIsDirty(false);
        }
    }
    // Raised last, so listeners find the state Idle and the flags already cleared.
    OnPlayFabWriteStorageObjectsSuccessEvent.Raise();
}

void PlayFabDataTransferWriter::OnRequestFail_UserDataUpdate(const Platform::BackendError& error) {
    if (_state != State::WaitingResponse) return;
    Log::Info(
        "PlayFabDataTransferWriter.WriteStorageObjects.OnUpdateUserDataFail: ErrorCode: {0}: "
        "ErrorMessage: {1})",
        Platform::BackendErrorCodeName(error.ErrorCode), error.ErrorMessage);
    Fail();
}

void PlayFabDataTransferWriter::OnRequestTimeOut_UserDataUpdate() {
    if (_state != State::WaitingResponse) return;
    Log::Info("PlayFabDataTransferWriter.WriteStorageObjects.OnUserDataUpdateRequestTimeOut");
    Fail();
}

void PlayFabDataTransferWriter::Fail() {
    // The dirty flags stay as they are, even for batches that went through before the failure, so
    // a later upload of the dirty ones sends those entries again.
    _state = State::Idle;
    OnPlayFabWriteStorageObjectsFailedEvent.Raise();
}

}  // namespace Tessaly::Swishvale::Backend
