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
    if (_listening) return;
    _listening = true;
    _command_UserDataUpdate->OnRequestSuccessEvent.Add(
        this, &PlayFabDataTransferWriter::OnRequestSuccess_UserDataUpdate);
    _command_UserDataUpdate->OnRequestFailEvent.Add(this,
                                                    &PlayFabDataTransferWriter::OnRequestFail_UserDataUpdate);
    _command_UserDataUpdate->OnRequestTimeOutEvent.Add(
        this, &PlayFabDataTransferWriter::OnRequestTimeOut_UserDataUpdate);
}

void PlayFabDataTransferWriter::DeInit() {
    if (!_listening) return;
    _listening = false;
    _command_UserDataUpdate->OnRequestSuccessEvent.Remove(
        this, &PlayFabDataTransferWriter::OnRequestSuccess_UserDataUpdate);
    _command_UserDataUpdate->OnRequestFailEvent.Remove(
        this, &PlayFabDataTransferWriter::OnRequestFail_UserDataUpdate);
    _command_UserDataUpdate->OnRequestTimeOutEvent.Remove(
        this, &PlayFabDataTransferWriter::OnRequestTimeOut_UserDataUpdate);
    // Nobody hears this upload any more: its timed try must not go out again.
    _command_UserDataUpdate->ResetRequest();
    _state = State::Idle;
}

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
    if (_state != State::Idle) {
        OnPlayFabWriteStorageObjectsFailedEvent.Raise();
        return;
    }
    if (!_listening) {
        Log::Warning("PlayFabDataTransferWriter.SendWriteRequest: not initialised");
        OnPlayFabWriteStorageObjectsFailedEvent.Raise();
        return;
    }
    _state = State::WaitingResponse;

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
    data.DataSet = _writeDataSetList[static_cast<std::size_t>(_completedRequestCount)];
    // A refusal (offline, logged out) comes back as the failure event inside this call.
    _command_UserDataUpdate->Request(PFCommand_UserDataUpdate::RequestModel{std::move(data)}, true);
}

void PlayFabDataTransferWriter::OnRequestSuccess_UserDataUpdate(
    Core::KEventSender, const PFCommand_UserDataUpdate::SuccessEventArgs&) {
    // The command may still accept a late answer after its request failed: no upload waits for it.
    if (_state != State::WaitingResponse) return;
    Log::Info("PlayFabDataTransferWriter.WriteStorageObjects.OnUpdateUserDataSuccess");
    ++_completedRequestCount;
    if (static_cast<std::size_t>(_completedRequestCount) < _writeDataSetList.size()) {
        SendNextBatch();
        return;
    }
    _state = State::Idle;
    for (const Tessaly::Data::KRepositoryInfo& info : _repositories()) {
        if (info.Repository == nullptr) continue;
        for (const std::string& key : _cachedKeyList) {
            if (info.Repository->Config().Key() == key) info.Repository->SetIsDirty(false);
        }
    }
    OnPlayFabWriteStorageObjectsSuccessEvent.Raise();
}

void PlayFabDataTransferWriter::OnRequestFail_UserDataUpdate(
    Core::KEventSender, const PFCommand_UserDataUpdate::FailEventArgs& e) {
    if (_state != State::WaitingResponse) return;
    Log::Info(
        "PlayFabDataTransferWriter.WriteStorageObjects.OnUpdateUserDataFail: ErrorCode: {0}: "
        "ErrorMessage: {1})",
        Platform::BackendErrorCodeName(e.Error.ErrorCode), e.Error.ErrorMessage);
    Fail();
}

void PlayFabDataTransferWriter::OnRequestTimeOut_UserDataUpdate(
    Core::KEventSender, const PFCommand_UserDataUpdate::TimeOutEventArgs&) {
    if (_state != State::WaitingResponse) return;
    Log::Info("PlayFabDataTransferWriter.WriteStorageObjects.OnUserDataUpdateRequestTimeOut");
    Fail();
}

void PlayFabDataTransferWriter::Fail() {
    _state = State::Idle;
    OnPlayFabWriteStorageObjectsFailedEvent.Raise();
}

}  // namespace Tessaly::Swishvale::Backend
