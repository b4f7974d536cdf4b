#pragma once

#include <map>
#include <string>
#include <vector>

#include "backend/cloudsave/PlayFabDataTransferModuleState.h"
#include "backend/cloudsave/PlayFabDataTransferRepositories.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Backend {

// Uploads player repository files as user-data entries, at most 10 per update, one update
// after another. Only a complete upload clears the dirty flags of what it sent.
class PlayFabDataTransferWriter : public Platform::Trackable {
public:
    static constexpr std::size_t BATCH_SIZE = 10;

    explicit PlayFabDataTransferWriter(PlayFabDataTransferRepositories repositories);

    Platform::Event<> OnPlayFabWriteStorageObjectsSuccessEvent;
    Platform::Event<> OnPlayFabWriteStorageObjectsFailedEvent;

    // Every savable repository, or only the dirty ones.
    void SendWriteRequest(bool all);
    PlayFabDataTransferModuleState State() const { return _state; }

    // The batches of an entry set, in order: one (maybe empty) batch for up to 10 entries.
    static std::vector<std::map<std::string, std::string>> Batches(
        const std::vector<std::pair<std::string, std::string>>& entries);

private:
    void SendNextBatch();
    void Fail();

    PlayFabDataTransferRepositories _repositories;
    PlayFabDataTransferModuleState _state = PlayFabDataTransferModuleState::Idle;
    int _completedRequestCount = 0;
    std::vector<std::string> _cachedKeyList;
    std::vector<std::map<std::string, std::string>> _writeDataSetList;
};

}  // namespace Tessaly::Swishvale::Backend
