/*
 * Ties the transfer queue to the backend service. OnInit starts the queue and then gives it two
 * callbacks that turn a bool result into the service's success or fail hook; OnDeInit undoes both
 * in the opposite order.
 */
#include "backend/cloudsave/PlayFabDataTransferModule.h"

#include "backend/KPlayFabService.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {

PlayFabDataTransferModule::PlayFabDataTransferModule(KPlayFabService& playFabService,
                                                     PlayFabDataTransferRepositories repositories)
    : KPlayFabServiceModuleDataTransfer(playFabService), _queue(std::move(repositories)) {}

void PlayFabDataTransferModule::OnInit() {
    Platform::Log::Info("[PlayFabDataTransferModule] - OnInit");
    _queue.Init();
    KPlayFabService* service = &_playFabService;
    // The callbacks capture a plain pointer, so the service must outlive them or they must be
    // cleared first.
    _queue.SetReports(
        [service](bool ok) { ok ? service->ReadCloudDataSuccess() : service->ReadCloudDataFail(); },
        [service](bool ok) { ok ? service->WriteCloudDataSuccess() : service->WriteCloudDataFail(); });
}

void PlayFabDataTransferModule::OnDeInit() {
    Platform::Log::Info("[PlayFabDataTransferModule] - OnDeInit");
    // Emptied before the queue stops, so no result can reach the service from here on.
    _queue.SetReports(nullptr, nullptr);
    _queue.DeInit();
}

}  // namespace Tessaly::Swishvale::Backend
