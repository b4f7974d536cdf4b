#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/IPlayFabAppController.h"
#include "app/IPlayFabLoadingView.h"
#include "app/IPlayFabServiceContainer.h"
#include "app/IPlayFabStartUp.h"
#include "backend/IPlayFabServiceAnalytics.h"
#include "backend/KPlayFabService.h"
#include "backend/KPlayFabServiceModuleCatalog.h"
#include "backend/KPlayFabServiceModuleDataTransfer.h"
#include "backend/KPlayFabServiceModuleInventory.h"
#include "backend/KPlayFabServiceModuleLeaderboard.h"
#include "backend/KPlayFabServiceModulePlayerData.h"
#include "backend/KPlayFabServiceModuleStatistics.h"
#include "backend/KPlayFabServiceModuleTitleData.h"
#include "backend/PlayFabServiceEventArgs.h"
#include "backend/login/PlayFabLoginPlatformId.h"
#include "backend/login/PlayFabServiceModuleLogin.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/ProcessReset.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Backend {

// The one object through which the game talks to the backend outside the cloud-function
// commands: the service container's PlayFab service. It owns the eight modules, runs the
// backend half of the launch (login, title data with the minimum-version check, catalogue,
// read-only data), records each step's outcome in the static start-up flags, decides
// whether a request may be sent, and turns the modules' results into events.
//
// The container makes it, hands it the objects its launch reports to and drives it: Build, Begin, then Login
// at launch; after a failed step, RetryStartUpStep from the no-server view. A module kind
// without a maker in the factory is none: a launch step that needs it fails at once (one
// info line names it), and other requests to it are answered with their failure.
class PlayFabService : public KPlayFabService, public App::IPlayFabStartUp {
public:
    // How the modules are made; each maker gets this service. Makers left empty make none.
    struct ModuleFactory {
        std::function<std::unique_ptr<PlayFabServiceModuleLogin>(PlayFabService&)> Login;
        std::function<std::unique_ptr<KPlayFabServiceModuleCatalog>(PlayFabService&)> Catalog;
        std::function<std::unique_ptr<KPlayFabServiceModuleTitleData>(PlayFabService&)> TitleData;
        std::function<std::unique_ptr<KPlayFabServiceModuleInventory>(PlayFabService&)> Inventory;
        std::function<std::unique_ptr<KPlayFabServiceModuleLeaderboard>(PlayFabService&)> Leaderboard;
        std::function<std::unique_ptr<KPlayFabServiceModuleStatistics>(PlayFabService&)> Statistics;
        std::function<std::unique_ptr<KPlayFabServiceModulePlayerData>(PlayFabService&)> PlayerData;
        std::function<std::unique_ptr<KPlayFabServiceModuleDataTransfer>(PlayFabService&)> DataTransfer;
    };
    // All eight: login, title data, catalogue, inventory, leaderboards, statistics, player
    // data and cloud save.
    static ModuleFactory DefaultFactory();

    explicit PlayFabService(ModuleFactory factory = DefaultFactory());
    ~PlayFabService() override;

    // The live service (the last one made), or nullptr.
    static PlayFabService* Instance() { return _instance.Get(); }

    // What the launch reports to, each held weakly and skipped with one info line while it is
    // none (never set, or gone).
    void SetServiceContainer(Platform::Weak<IPlayFabServiceContainer> container) { _container = container; }
    void SetAppController(Platform::Weak<IPlayFabAppController> controller) { _appController = controller; }
    void SetLoadingView(Platform::Weak<IPlayFabLoadingView> view) { _loadingView = view; }
    void SetAnalytics(Platform::Weak<IPlayFabServiceAnalytics> analytics) { _analytics = analytics; }
    IPlayFabServiceAnalytics* Analytics() const { return _analytics.Get(); }

    // --- start-up flags: false at start, set by each step's success, cleared by its failure.
    // They belong to the process: a restart of the app keeps them until its steps run. The
    // login, title-data, catalogue, read-only-data and inventory flags are the container's
    // start-up flags (IPlayFabStartUp), the same ones under the same names.
    static inline bool PLAYFAB_LEADERBOARD_INITIALIZED = false;
    static inline bool PLAYFAB_LEADERBOARD_AROUNDPLAYER_INITIALIZED = false;
    static inline bool PLAYFAB_STATISTICS_INITIALIZED = false;
    // Every flag false again. For tests.
    static void ResetFlags();
    static inline const Platform::ProcessReset::Registrar _processResetFlags{"PlayFabService.Flags",
                                                                             &ResetFlags};

    // --- events ---
    Core::KEventHandler<PlayFabServiceReadyEventArgs> OnPlayFabServiceReadyEvent;
    Core::KEventHandler<> OnPlayFabLoginSuccessEvent;
    Core::KEventHandler<PlayFabInventoryGatheredEventArgs> OnPlayFabInventoryGatheredEvent;
    Core::KEventHandler<PlayFabLeaderboardGatheredEventArgs> OnPlayFabLeaderboardGatheredEvent;
    Core::KEventHandler<PlayFabLeaderboardAroundPlayerGatheredEventArgs>
        OnPlayFabLeaderboardAroundPlayerGatheredEvent;
    Core::KEventHandler<PlayFabGetPlayerStatisticsSuccessEventArgs> OnPlayFabGetPlayerStatisticsSuccessEvent;
    Core::KEventHandler<PlayFabGetPlayerStatisticsFailEventArgs> OnPlayFabGetPlayerStatisticsFailEvent;
    Core::KEventHandler<PlayFabUpdateTitleDisplayNameSuccessEventArgs>
        OnPlayFabUpdateTitleDisplayNameSuccessEvent;
    Core::KEventHandler<PlayFabUpdateTitleDisplayNameFailEventArgs> OnPlayFabUpdateTitleDisplayNameFailEvent;
    Core::KEventHandler<PlayFabUpdateAvatarNameSuccessEventArgs> OnPlayFabUpdateAvatarNameSuccessEvent;
    Core::KEventHandler<PlayFabUpdateAvatarNameFailEventArgs> OnPlayFabUpdateAvatarNameFailEvent;
    Core::KEventHandler<PlayFabReadStorageObjectsSuccessEventArgs> OnPlayFabReadStorageObjectsSuccessEvent;
    Core::KEventHandler<PlayFabReadStorageObjectsFailedEventArgs> OnPlayFabReadStorageObjectsFailedEvent;
    Core::KEventHandler<PlayFabWriteStorageObjectsSuccessEventArgs> OnPlayFabWriteStorageObjectsSuccessEvent;
    Core::KEventHandler<PlayFabWriteStorageObjectsFailedEventArgs> OnPlayFabWriteStorageObjectsFailedEvent;

    // The answer of the last CheckAllowRequest.
    bool AllowRequest = false;

    // --- the launch ---
    // Starts the backend half of the launch with the guest login.
    void Login() override;
    // Start the launch again at that step (the no-server view's retry).
    void RequestTitleData() override;
    void RequestCatalog() override;
    void RequestPlayerReadOnlyData() override;
    // Starts again at the first of the four steps whose flag is false (login, title data,
    // catalogue, read-only data) and returns true; false, doing nothing, when all four are
    // set (the container's retry then asks the inventory processor).
    bool RetryStartUpStep();

    // May a backend request go out now: the network is reachable and the guest login holds.
    // Also stored in AllowRequest.
    bool CheckAllowRequest();
    // The same rule without a service.
    static bool IsRequestAllowed();

    // Whether the app must be updated before it may go on: its version (the device's) is
    // below the published minimum, compared part by part as numbers. An empty or unreadable
    // minimum (or app version) never forces an update, and is logged.
    bool IsNeedForceUpdate() const;
    static bool IsNeedForceUpdate(std::string_view appVersion, std::string_view minimumVersion);

    // --- other requests; each reports through its events ---
    void RequestUserInventory();
    void RequestLeaderboard(const std::string& leaderboardName);
    void RequestLeaderboardAroundPlayer(const std::string& leaderboardName);
    void RequestLastLeaderboard(const std::string& leaderboardName);
    void RequestLastLeaderboardAroundPlayer(const std::string& leaderboardName);
    void RequestPlayerStatistics();
    void UpdateTitleDisplayName(const std::string& displayName);
    void UpdateAvatarName(const std::string& avatarName);
    // Account linking, done by the login module; the outcomes are its two completion
    // events and the login popups.
    void LinkAccount(PlayFabLoginPlatformId platformId);
    void SelectDataResourceLocal();
    void SelectDataResourceCloud();
    void LoginCancel();
    // Cloud save: the callback is stored and hears true or false when the module reports.
    void WriteCloudData(std::function<void(bool)> onComplete);
    void WriteCloudDataAll(std::function<void(bool)> onComplete);
    void ReadCloudData(std::function<void(bool)> onComplete);
    void ReadCloudDataAll(std::function<void(bool)> onComplete);

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnEnd() override;

    void OnCatalogModuleSuccess() override;
    void OnCatalogModuleFail() override;
    void OnTitleDataModuleSuccess() override;
    void OnTitleDataModuleFail() override;
    void OnInventoryModuleSuccess() override;
    void OnInventoryModuleFail() override;
    void OnRequestLeaderboardSuccess(const GetLeaderboardResultData& data) override;
    void OnRequestLeaderboardFail() override;
    void OnRequestLeaderboardAroundPlayerSuccess(const GetLeaderboardResultData& data) override;
    void OnRequestLeaderboardAroundPlayerFail() override;
    void OnGetPlayerStatisticsSuccess() override;
    void OnGetPlayerStatisticsFail() override;
    void OnRequestPlayerReadOnlyDataSuccess() override;
    void OnRequestPlayerReadOnlyDataFail() override;
    void OnUpdateTitleDisplayNameSuccess() override;
    void OnUpdateTitleDisplayNameFail(UpdateTitleDisplayNameFailReason reason) override;
    void OnUpdateAvatarNameSuccess() override;
    void OnUpdateAvatarNameFail() override;
    void OnReadCloudDataSuccess() override;
    void OnReadCloudDataFail() override;
    void OnWriteCloudDataSuccess() override;
    void OnWriteCloudDataFail() override;

private:
    void OnLoginSuccess();
    void OnLoginFail();

    // The step's duration since `start`, recorded under `stepName` with the app controller.
    double RecordStepDuration(const char* stepName, const Platform::DateTime& start);
    // The failure path shared by the four steps: duration, analytics, flag, container.
    void FailStep(const char* stepName, const char* serviceName, const Platform::DateTime& start, bool& flag);
    void SetLoadingProgress(float progress);
    void ReportServiceReady();

    static inline Platform::Weak<PlayFabService> _instance;
    static inline const Platform::ProcessReset::Registrar _processResetInstance{"PlayFabService.Instance",
                                                                                [] { _instance = {}; }};

    ModuleFactory _factory;
    Platform::Weak<IPlayFabServiceContainer> _container;
    Platform::Weak<IPlayFabAppController> _appController;
    Platform::Weak<IPlayFabLoadingView> _loadingView;
    Platform::Weak<IPlayFabServiceAnalytics> _analytics;
    Platform::DateTime _requestLoginInitTime;
    Platform::DateTime _requestTitleDataInitTime;
    Platform::DateTime _requestCatalogInitTime;
    Platform::DateTime _requestReadOnlyDataInitTime;
};

}  // namespace Tessaly::Swishvale::Backend
