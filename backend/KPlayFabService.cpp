/*
 * Owns the backend modules and runs their shared set-up and tear-down, and passes cloud read and
 * write results on to the subclass hook and then to the stored callback. A subclass fills the
 * slots with CreateModule before it calls InitModules; empty slots are skipped.
 */
#include "backend/KPlayFabService.h"

#include "backend/KPlayFabServiceModuleCatalog.h"
#include "backend/KPlayFabServiceModuleDataTransfer.h"
#include "backend/KPlayFabServiceModuleInventory.h"
#include "backend/KPlayFabServiceModuleLeaderboard.h"
#include "backend/KPlayFabServiceModulePlayerData.h"
#include "backend/KPlayFabServiceModuleStatistics.h"
#include "backend/KPlayFabServiceModuleTitleData.h"
#include "backend/login/PlayFabServiceModuleLogin.h"

namespace Tessaly::Swishvale::Backend {

// Constructor and destructor are defined here, where the module headers are included: unique_ptr
// needs the complete types to delete them, and the class header only declares them.
KPlayFabService::KPlayFabService() = default;

KPlayFabService::~KPlayFabService() = default;

// The hook runs before the callback, so whoever made the request is told only after the service
// has handled the result. An empty callback is skipped, since calling an empty std::function
// throws.
void KPlayFabService::ReadCloudDataSuccess() {
    OnReadCloudDataSuccess();
    if (_onReadCloudDataComplete) _onReadCloudDataComplete(true);
}

void KPlayFabService::ReadCloudDataFail() {
    OnReadCloudDataFail();
    if (_onReadCloudDataComplete) _onReadCloudDataComplete(false);
}

void KPlayFabService::WriteCloudDataSuccess() {
    OnWriteCloudDataSuccess();
    if (_onWriteCloudDataComplete) _onWriteCloudDataComplete(true);
}

void KPlayFabService::WriteCloudDataFail() {
    OnWriteCloudDataFail();
    if (_onWriteCloudDataComplete) _onWriteCloudDataComplete(false);
}

// The overload is picked by the pointer's module type. Storing a module destroys the one held
// before without calling its DeInit, so replace an initialised module only after DeInitModules.
void KPlayFabService::CreateModule(std::unique_ptr<PlayFabServiceModuleLogin> module) {
    _loginModule = std::move(module);
}
void KPlayFabService::CreateModule(std::unique_ptr<KPlayFabServiceModuleCatalog> module) {
    _catalogModule = std::move(module);
}
void KPlayFabService::CreateModule(std::unique_ptr<KPlayFabServiceModuleTitleData> module) {
    _titleDataModule = std::move(module);
}
void KPlayFabService::CreateModule(std::unique_ptr<KPlayFabServiceModuleInventory> module) {
    _inventoryModule = std::move(module);
}
void KPlayFabService::CreateModule(std::unique_ptr<KPlayFabServiceModuleLeaderboard> module) {
    _leaderboardModule = std::move(module);
}
void KPlayFabService::CreateModule(std::unique_ptr<KPlayFabServiceModuleStatistics> module) {
    _statisticsModule = std::move(module);
}
void KPlayFabService::CreateModule(std::unique_ptr<KPlayFabServiceModulePlayerData> module) {
    _playerDataModule = std::move(module);
}
void KPlayFabService::CreateModule(std::unique_ptr<KPlayFabServiceModuleDataTransfer> module) {
    _dataTransferModule = std::move(module);
}

template <typename F>
void KPlayFabService::ForEachModule(F&& step) {
    // The array order is the call order. It holds plain pointers copied before the first step, so
    // a step must not replace or remove a module that is still to come.
    KPlayFabServiceModule* modules[] = {_loginModule.get(),       _catalogModule.get(),
                                        _titleDataModule.get(),   _inventoryModule.get(),
                                        _leaderboardModule.get(), _statisticsModule.get(),
                                        _playerDataModule.get(),  _dataTransferModule.get()};
    for (KPlayFabServiceModule* module : modules)
        if (module) step(*module);
}

void KPlayFabService::InitModules() {
    ForEachModule([](KPlayFabServiceModule& module) { module.Init(); });
}

// Runs in the same order as InitModules, not in reverse: login is taken down first, while the
// later modules are still initialised.
void KPlayFabService::DeInitModules() {
    ForEachModule([](KPlayFabServiceModule& module) { module.DeInit(); });
}

}  // namespace Tessaly::Swishvale::Backend
