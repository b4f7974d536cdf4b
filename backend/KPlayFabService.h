#pragma once

#include <functional>
#include <memory>

#include "backend/GetLeaderboardResultData.h"
#include "backend/UpdateTitleDisplayNameFailReason.h"
#include "framework/core/KService.h"

namespace Tessaly::Swishvale::Backend {

class KPlayFabServiceModule;
class PlayFabServiceModuleLogin;
class KPlayFabServiceModuleCatalog;
class KPlayFabServiceModuleTitleData;
class KPlayFabServiceModuleInventory;
class KPlayFabServiceModuleLeaderboard;
class KPlayFabServiceModuleStatistics;
class KPlayFabServiceModulePlayerData;
class KPlayFabServiceModuleDataTransfer;

// The backend service's frame: its eight modules (one per backend area, each optional),
// the order they are initialised in, and the result hooks they report through. Modules call
// the public twins (CatalogModuleSuccess ...), each of which runs its hook; the four cloud
// twins then also call the completion callback stored by the last cloud request.
class KPlayFabService : public Core::Services::KService {
public:
    KPlayFabService();
    ~KPlayFabService() override;

    // --- the modules; nullptr where the service has none ---
    PlayFabServiceModuleLogin* LoginModule() const { return _loginModule.get(); }
    KPlayFabServiceModuleCatalog* CatalogModule() const { return _catalogModule.get(); }
    KPlayFabServiceModuleTitleData* TitleDataModule() const { return _titleDataModule.get(); }
    KPlayFabServiceModuleInventory* InventoryModule() const { return _inventoryModule.get(); }
    KPlayFabServiceModuleLeaderboard* LeaderboardModule() const { return _leaderboardModule.get(); }
    KPlayFabServiceModuleStatistics* StatisticsModule() const { return _statisticsModule.get(); }
    KPlayFabServiceModulePlayerData* PlayerDataModule() const { return _playerDataModule.get(); }
    KPlayFabServiceModuleDataTransfer* DataTransferModule() const { return _dataTransferModule.get(); }

    // --- what the modules report ---
    void CatalogModuleSuccess() { OnCatalogModuleSuccess(); }
    void CatalogModuleFail() { OnCatalogModuleFail(); }
    void TitleDataModuleSuccess() { OnTitleDataModuleSuccess(); }
    void TitleDataModuleFail() { OnTitleDataModuleFail(); }
    void InventoryModuleSuccess() { OnInventoryModuleSuccess(); }
    void InventoryModuleFail() { OnInventoryModuleFail(); }
    void RequestLeaderboardSuccess(const GetLeaderboardResultData& data) {
        OnRequestLeaderboardSuccess(data);
    }
    void RequestLeaderboardFail() { OnRequestLeaderboardFail(); }
    void RequestLeaderboardAroundPlayerSuccess(const GetLeaderboardResultData& data) {
        OnRequestLeaderboardAroundPlayerSuccess(data);
    }
    void RequestLeaderboardAroundPlayerFail() { OnRequestLeaderboardAroundPlayerFail(); }
    void GetPlayerStatisticsSuccess() { OnGetPlayerStatisticsSuccess(); }
    void GetPlayerStatisticsFail() { OnGetPlayerStatisticsFail(); }
    void RequestPlayerReadOnlyDataSuccess() { OnRequestPlayerReadOnlyDataSuccess(); }
    void RequestPlayerReadOnlyDataFail() { OnRequestPlayerReadOnlyDataFail(); }
    void UpdateTitleDisplayNameSuccess() { OnUpdateTitleDisplayNameSuccess(); }
    void UpdateTitleDisplayNameFail(UpdateTitleDisplayNameFailReason reason) {
        OnUpdateTitleDisplayNameFail(reason);
    }
    void UpdateAvatarNameSuccess() { OnUpdateAvatarNameSuccess(); }
    void UpdateAvatarNameFail() { OnUpdateAvatarNameFail(); }
    // The stored callback stays after the call; the next request replaces it.
    void ReadCloudDataSuccess();
    void ReadCloudDataFail();
    void WriteCloudDataSuccess();
    void WriteCloudDataFail();

protected:
    virtual void OnCatalogModuleSuccess() = 0;
    virtual void OnCatalogModuleFail() = 0;
    virtual void OnTitleDataModuleSuccess() = 0;
    virtual void OnTitleDataModuleFail() = 0;
    virtual void OnInventoryModuleSuccess() = 0;
    virtual void OnInventoryModuleFail() = 0;
    virtual void OnRequestLeaderboardSuccess(const GetLeaderboardResultData& data) = 0;
    virtual void OnRequestLeaderboardFail() = 0;
    virtual void OnRequestLeaderboardAroundPlayerSuccess(const GetLeaderboardResultData& data) = 0;
    virtual void OnRequestLeaderboardAroundPlayerFail() = 0;
    virtual void OnGetPlayerStatisticsSuccess() = 0;
    virtual void OnGetPlayerStatisticsFail() = 0;
    virtual void OnRequestPlayerReadOnlyDataSuccess() = 0;
    virtual void OnRequestPlayerReadOnlyDataFail() = 0;
    virtual void OnUpdateTitleDisplayNameSuccess() = 0;
    virtual void OnUpdateTitleDisplayNameFail(UpdateTitleDisplayNameFailReason reason) = 0;
    virtual void OnUpdateAvatarNameSuccess() = 0;
    virtual void OnUpdateAvatarNameFail() = 0;
    virtual void OnReadCloudDataSuccess() = 0;
    virtual void OnReadCloudDataFail() = 0;
    virtual void OnWriteCloudDataSuccess() = 0;
    virtual void OnWriteCloudDataFail() = 0;

    // Store a module in its property; a null module leaves the property empty.
    void CreateModule(std::unique_ptr<PlayFabServiceModuleLogin> module);
    void CreateModule(std::unique_ptr<KPlayFabServiceModuleCatalog> module);
    void CreateModule(std::unique_ptr<KPlayFabServiceModuleTitleData> module);
    void CreateModule(std::unique_ptr<KPlayFabServiceModuleInventory> module);
    void CreateModule(std::unique_ptr<KPlayFabServiceModuleLeaderboard> module);
    void CreateModule(std::unique_ptr<KPlayFabServiceModuleStatistics> module);
    void CreateModule(std::unique_ptr<KPlayFabServiceModulePlayerData> module);
    void CreateModule(std::unique_ptr<KPlayFabServiceModuleDataTransfer> module);

    // Init (OnInit, OnAddEvents) of every module, and DeInit (OnRemoveEvents, OnDeInit), in
    // the order login, catalogue, title data, inventory, leaderboard, statistics, player
    // data, cloud save.
    void InitModules();
    void DeInitModules();

    // Completion callbacks of the last cloud read and write request.
    std::function<void(bool)> _onReadCloudDataComplete;
    std::function<void(bool)> _onWriteCloudDataComplete;

private:
    template <typename F>
    void ForEachModule(F&& step);

    std::unique_ptr<PlayFabServiceModuleLogin> _loginModule;
    std::unique_ptr<KPlayFabServiceModuleCatalog> _catalogModule;
    std::unique_ptr<KPlayFabServiceModuleTitleData> _titleDataModule;
    std::unique_ptr<KPlayFabServiceModuleInventory> _inventoryModule;
    std::unique_ptr<KPlayFabServiceModuleLeaderboard> _leaderboardModule;
    std::unique_ptr<KPlayFabServiceModuleStatistics> _statisticsModule;
    std::unique_ptr<KPlayFabServiceModulePlayerData> _playerDataModule;
    std::unique_ptr<KPlayFabServiceModuleDataTransfer> _dataTransferModule;
};

}  // namespace Tessaly::Swishvale::Backend
