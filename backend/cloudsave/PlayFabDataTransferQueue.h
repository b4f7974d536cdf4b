#pragma once

#include <functional>

#include "backend/cloudsave/PlayFabDataTransferModuleState.h"
#include "backend/cloudsave/PlayFabDataTransferReader.h"
#include "backend/cloudsave/PlayFabDataTransferWriter.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Backend {

// The cloud save: keeps reads and writes from overlapping, queues a write asked for while
// busy (as an upload of all) and refuses a read asked for while busy. It reports a result
// before it goes back to Idle, so the launch's read-back asked for from inside the upload's
// callback is refused and the launch never downloads over the files it just uploaded.
class PlayFabDataTransferQueue : public Platform::Trackable {
public:
    // Where results go, true for success: the backend service's ReadCloudData... and
    // WriteCloudData... hooks (PlayFabDataTransferModule), or a test.
    using Report = std::function<void(bool)>;

    explicit PlayFabDataTransferQueue(PlayFabDataTransferRepositories repositories = PlayerRepositories());
    ~PlayFabDataTransferQueue() override;

    void SetReports(Report read, Report write);

    // The reader's and the writer's commands are made and heard from Init on (the module's
    // OnInit); before Init, and after DeInit, every request fails at once.
    void Init();
    // Forgets what is running: nobody will hear its outcome, and the next Init starts Idle.
    void DeInit();

    void SendReadRequest();
    void SendReadRequestAll();
    void SendWriteRequest();
    void SendWriteRequestAll();

    PlayFabDataTransferModuleState State() const { return _state; }
    PlayFabDataTransferReader& Reader() { return _reader; }
    PlayFabDataTransferWriter& Writer() { return _writer; }

private:
    void Write(bool all);
    void Read(bool all);
    void Complete(bool read, bool success);

    PlayFabDataTransferReader _reader;
    PlayFabDataTransferWriter _writer;
    PlayFabDataTransferModuleState _state = PlayFabDataTransferModuleState::Idle;
    Report _read;
    Report _write;
};

}  // namespace Tessaly::Swishvale::Backend
