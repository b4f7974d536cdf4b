#pragma once

#include <string>
#include <vector>

#include "backend/cloudsave/PlayFabDataTransferModuleState.h"
#include "backend/cloudsave/PlayFabDataTransferRepositories.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Backend {

// Downloads the user-data entries of the player repositories over their local files. Only
// the entries asked for are written, and only when they hold a JSON object or array;
// repositories already in memory are not reloaded.
class PlayFabDataTransferReader : public Platform::Trackable {
public:
    explicit PlayFabDataTransferReader(PlayFabDataTransferRepositories repositories);

    Platform::Event<> OnPlayFabReadStorageObjectsSuccessEvent;
    Platform::Event<> OnPlayFabReadStorageObjectsFailedEvent;

    // The savable repositories only.
    void SendReadRequest();
    // Every repository, the not-savable one included.
    void SendReadAllRequest();
    PlayFabDataTransferModuleState State() const { return _state; }

private:
    void Send(bool all);

    PlayFabDataTransferRepositories _repositories;
    PlayFabDataTransferModuleState _state = PlayFabDataTransferModuleState::Idle;
};

}  // namespace Tessaly::Swishvale::Backend
