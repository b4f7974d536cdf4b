#pragma once

#include "backend/KPlayFabServiceModuleDataTransfer.h"
#include "backend/cloudsave/PlayFabDataTransferQueue.h"

namespace Tessaly::Swishvale::Backend {

// The backend service's cloud-save module: the queue of reads and writes over the player
// repositories, reporting to the service's ReadCloudData... and WriteCloudData... twins.
class PlayFabDataTransferModule : public KPlayFabServiceModuleDataTransfer {
public:
    explicit PlayFabDataTransferModule(KPlayFabService& playFabService,
                                       PlayFabDataTransferRepositories repositories = PlayerRepositories());

    PlayFabDataTransferQueue& Queue() { return _queue; }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnSendReadRequest() override { _queue.SendReadRequest(); }
    void OnSendReadRequestAll() override { _queue.SendReadRequestAll(); }
    void OnSendWriteRequest() override { _queue.SendWriteRequest(); }
    void OnSendWriteRequestAll() override { _queue.SendWriteRequestAll(); }

private:
    PlayFabDataTransferQueue _queue;
};

}  // namespace Tessaly::Swishvale::Backend
