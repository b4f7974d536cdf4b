#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/api/PFCommand_UserDataUpdate.h"
#include "backend/cloudsave/PlayFabDataTransferModuleState.h"
#include "backend/cloudsave/PlayFabDataTransferRepositories.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Backend {

// Uploads player repository files as user-data entries, at most 10 per update, one update
// after another, through the UpdateUserData client command (refused offline or logged out;
// three 5 s tries). Only a complete upload clears the dirty flags of what it sent.
class PlayFabDataTransferWriter : public Platform::Trackable {
public:
    static constexpr std::size_t BATCH_SIZE = 10;

    explicit PlayFabDataTransferWriter(PlayFabDataTransferRepositories repositories);
    ~PlayFabDataTransferWriter() override;

    Platform::Event<> OnPlayFabWriteStorageObjectsSuccessEvent;
    Platform::Event<> OnPlayFabWriteStorageObjectsFailedEvent;

    // Creates and begins the command (once).
    void Init();
    // Forgets a running upload: its answer is not heard, a try still being timed is not sent
    // again, and the writer is Idle for the next Init.
    void DeInit();

    // Every savable repository, or only the dirty ones. Before Init it fails at once.
    void SendWriteRequest(bool all);
    PlayFabDataTransferModuleState State() const { return _state; }

    // The batches of an entry set, in order: one (maybe empty) batch for up to 10 entries.
    static std::vector<std::map<std::string, std::string>> Batches(
        const std::vector<std::pair<std::string, std::string>>& entries);

private:
    void SendNextBatch();
    void Fail();

    void OnRequestSuccess_UserDataUpdate();
    void OnRequestFail_UserDataUpdate(const Platform::BackendError& error);
    void OnRequestTimeOut_UserDataUpdate();

    PlayFabDataTransferRepositories _repositories;
    std::unique_ptr<PFCommand_UserDataUpdate> _command_UserDataUpdate;
    bool _initialized = false;
    PlayFabDataTransferModuleState _state = PlayFabDataTransferModuleState::Idle;
    int _completedRequestCount = 0;
    std::vector<std::string> _cachedKeyList;
    std::vector<std::map<std::string, std::string>> _writeDataSetList;
};

}  // namespace Tessaly::Swishvale::Backend
