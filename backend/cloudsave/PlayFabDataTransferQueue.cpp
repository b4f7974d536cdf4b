/*
 * Keeps one transfer running at a time over one reader and one writer. A request moves the state
 * from Idle to WaitingResponse, the reader or writer raises its success or failure event, and
 * Complete reports the result and then either goes back to Idle or starts the waiting write.
 */
#include "backend/cloudsave/PlayFabDataTransferQueue.h"

#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

using Platform::Log;
using State = PlayFabDataTransferModuleState;

PlayFabDataTransferQueue::PlayFabDataTransferQueue(PlayFabDataTransferRepositories repositories)
    : _reader(repositories), _writer(repositories) {
    _reader.OnPlayFabReadStorageObjectsSuccessEvent.Add(this, [this] { Complete(true, true); });
    _reader.OnPlayFabReadStorageObjectsFailedEvent.Add(this, [this] { Complete(true, false); });
    _writer.OnPlayFabWriteStorageObjectsSuccessEvent.Add(this, [this] { Complete(false, true); });
    _writer.OnPlayFabWriteStorageObjectsFailedEvent.Add(this, [this] { Complete(false, false); });
}

PlayFabDataTransferQueue::~PlayFabDataTransferQueue() = default;

void PlayFabDataTransferQueue::SetReports(Report read, Report write) {
    _read = std::move(read);
    _write = std::move(write);
}

void PlayFabDataTransferQueue::Init() {
    _reader.Init();
    _writer.Init();
}

void PlayFabDataTransferQueue::DeInit() {
    _reader.DeInit();
    _writer.DeInit();
    // Stopping the reader and writer raises no event, so Complete will not reset this; a waiting
    // write is dropped too.
    _state = State::Idle;
}

void PlayFabDataTransferQueue::SendReadRequest() {
    Read(false);
}
void PlayFabDataTransferQueue::SendReadRequestAll() {
    Read(true);
}
void PlayFabDataTransferQueue::SendWriteRequest() {
    Write(false);
}
void PlayFabDataTransferQueue::SendWriteRequestAll() {
    Write(true);
}

void PlayFabDataTransferQueue::Write(bool all) {
    if (_state != State::Idle) {
        Log::Info("PlayFabDataTransferModule.SendWriteRequest: Module is not Idle!");
        // The state is the whole queue: several writes asked for while busy end up as one.
        _state = State::WriteRequestInQueue;
        // A request for all hears false now and still runs later, so a second result follows.
        if (all && _write) _write(false);
        return;
    }
    // Set before the call, because the writer can fail inside it and Complete must have the last
    // word on the state.
    _state = State::WaitingResponse;
    _writer.SendWriteRequest(all);
}

void PlayFabDataTransferQueue::Read(bool all) {
    if (_state != State::Idle) {
        if (_read) _read(false);
        Log::Info("PlayFabDataTransferModule.SendReadRequest: Module is not Idle!");
        return;
    }
    _state = State::WaitingResponse;
    if (all) {
        _reader.SendReadAllRequest();
    } else {
        _reader.SendReadRequest();
    }
}

void PlayFabDataTransferQueue::Complete(bool read, bool success) {
    // Reported first, while still busy: see the class comment.
    const Report& report = read ? _read : _write;
    if (report) report(success);
    // Checked after the report, so a write asked for inside the callback is picked up as well.
    if (_state == State::WriteRequestInQueue) {
        // Write would only queue itself again if the state were not Idle here.
        _state = State::Idle;
        Write(true);
        return;
    }
    _state = State::Idle;
}

}  // namespace Tessaly::Swishvale::Backend
