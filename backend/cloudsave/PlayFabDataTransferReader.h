#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "backend/api/PFCommand_UserDataGet.h"
#include "backend/cloudsave/PlayFabDataTransferModuleState.h"
#include "backend/cloudsave/PlayFabDataTransferRepositories.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Backend {

// Downloads the user-data entries of the player repositories over their local files, through
// the GetUserData client command (refused offline or logged out; three 5 s tries). Only the
// entries asked for are written, and only when they hold a JSON object or array;
// repositories already in memory are not reloaded.
class PlayFabDataTransferReader : public Platform::Trackable {
public:
    explicit PlayFabDataTransferReader(PlayFabDataTransferRepositories repositories);
    ~PlayFabDataTransferReader() override;

    Platform::Event<> OnPlayFabReadStorageObjectsSuccessEvent;
    Platform::Event<> OnPlayFabReadStorageObjectsFailedEvent;

    // Creates and begins the command (once).
    void Init();
    // Forgets a running download: its answer is not heard, a try still being timed is not
    // sent again, and the reader is Idle for the next Init.
    void DeInit();

    // The savable repositories only. Before Init it fails at once.
    void SendReadRequest();
    // Every repository, the not-savable one included.
    void SendReadAllRequest();
    PlayFabDataTransferModuleState State() const { return _state; }

private:
    void Send(bool all);
    void Fail();

    // `asked`: the entry names the download asked for, the only ones written.
    void OnRequestSuccess_UserDataGet(const std::set<std::string>& asked,
                                      const PFCommand_UserDataGet::Result& result);
    void OnRequestFail_UserDataGet(const Platform::BackendError& error);
    void OnRequestTimeOut_UserDataGet();

    PlayFabDataTransferRepositories _repositories;
    std::unique_ptr<PFCommand_UserDataGet> _command_UserDataGet;
    bool _initialized = false;
    PlayFabDataTransferModuleState _state = PlayFabDataTransferModuleState::Idle;
};

}  // namespace Tessaly::Swishvale::Backend
