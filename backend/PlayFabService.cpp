/*
 * Runs the backend's part of the launch as a chain and relays requests and results between the
 * game and the backend modules. Login leads to the title data, then the catalogue, then the
 * read-only player data, and the last success reports the service ready. A step that fails goes
 * through FailStep, which clears the step's flag and reports ready too, so RetryStartUpStep can
 * resume at the first step whose flag is unset. Modules are made in OnBuild and initialised in
 * OnBegin, and a request that finds its module absent is answered on the spot.
 */
#include "backend/PlayFabService.h"

#include "backend/PlayFabConfig.h"
#include "backend/catalog/PlayFabServiceModuleCatalog.h"
#include "backend/cloudsave/PlayFabDataTransferModule.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backend/data/PlayFabDataStore.h"
#include "backend/data/VersionNumber.h"
#include "backend/inventory/PlayFabServiceModuleInventory.h"
#include "backend/leaderboard/PlayFabServiceModuleLeaderboard.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "backend/playerdata/PlayFabServiceModulePlayerData.h"
#include "backend/statistics/PlayFabServiceModuleStatistics.h"
#include "backend/titledata/PlayFabServiceModuleTitleData.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/playfab/BackendClient.h"

namespace Tessaly::Swishvale::Backend {
namespace {

using Extensions::KExtensions;
using Platform::Log;

// The launch steps: the name of each step's duration and of its analytics retry.
constexpr const char* LOGIN_STEP = "PlayFabLoginInitializer";
constexpr const char* TITLE_DATA_STEP = "PlayFabTitleDataInitializer";
constexpr const char* CATALOG_STEP = "PlayFabCatalogInitializer";
constexpr const char* READ_ONLY_DATA_STEP = "PlayFabReadOnlyDataInitializer";
// These four go out as Service_Name in the retry event and in FailStep's warning, while the _STEP
// names label the recorded durations.
constexpr const char* LOGIN_SERVICE = "PlayFabServiceLogin";
constexpr const char* TITLE_DATA_SERVICE = "PlayFabServiceTitleData";
constexpr const char* CATALOG_SERVICE = "PlayFabServiceCatalog";
constexpr const char* READ_ONLY_DATA_SERVICE = "PlayFabServiceReadOnlyData";

}  // namespace

// No module is made here: the lambdas run later, in OnBuild. A caller can replace or empty single
// entries before handing the factory to the constructor.
PlayFabService::ModuleFactory PlayFabService::DefaultFactory() {
    ModuleFactory factory;
    factory.Login = [](PlayFabService& service) {
        return std::make_unique<PlayFabServiceModuleLogin>(service);
    };
    factory.TitleData = [](PlayFabService& service) {
        return std::make_unique<PlayFabServiceModuleTitleData>(service);
    };
    factory.Catalog = [](PlayFabService& service) {
        return std::make_unique<PlayFabServiceModuleCatalog>(service);
    };
    factory.Inventory = [](PlayFabService& service) {
        return std::make_unique<PlayFabServiceModuleInventory>(service);
    };
    factory.Leaderboard = [](PlayFabService& service) {
        return std::make_unique<PlayFabServiceModuleLeaderboard>(service);
    };
    factory.Statistics = [](PlayFabService& service) {
        return std::make_unique<PlayFabServiceModuleStatistics>(service);
    };
    factory.PlayerData = [](PlayFabService& service) {
        return std::make_unique<PlayFabServiceModulePlayerData>(service);
    };
    factory.DataTransfer = [](PlayFabService& service) {
        return std::make_unique<PlayFabDataTransferModule>(service);
    };
    return factory;
}

PlayFabService::PlayFabService(ModuleFactory factory) : _factory(std::move(factory)) {
    // The service made last becomes the shared instance.
    _instance = this;
}

PlayFabService::~PlayFabService() = default;

// Forgets the progress of the launch, so RetryStartUpStep starts again from the login.
// PlayFabLoginDataStore::LoggedIn is separate and stays as it is, so requests may still be allowed
// after this.
void PlayFabService::ResetFlags() {
    PLAYFAB_LOGIN_SUCCESS = false;
    PLAYFAB_CATALOG_INITIALIZED = false;
    PLAYFAB_TITLEDATA_INITIALIZED = false;
    PLAYFAB_INVENTORY_INITIALIZED = false;
    PLAYFAB_LEADERBOARD_INITIALIZED = false;
    PLAYFAB_LEADERBOARD_AROUNDPLAYER_INITIALIZED = false;
    PLAYFAB_STATISTICS_INITIALIZED = false;
    PLAYFAB_PLAYER_READONLYDATA_INITIALIZED = false;
}

// --- life cycle ---

void PlayFabService::OnBuild() {
    // The title id and the command manager are set up before any module is made, so a module's
    // constructor already finds both in place.
    Platform::BackendClient::SetTitleId(PlayFabConfig::TitleId());
    Infrastructure::Backend::PlayFabCommandManager::Instance().Begin();
    // The explicit return type lets both returns agree: without it, nullptr and the module pointer
    // would deduce different types and the lambda would not compile. An empty factory entry gives
    // a null pointer, which is how a service can run without one of its modules.
    auto make = [this](const auto& maker) -> decltype(maker(*this)) {
        if (!maker) return nullptr;
        return maker(*this);
    };
    CreateModule(make(_factory.Login));
    CreateModule(make(_factory.Catalog));
    CreateModule(make(_factory.TitleData));
    CreateModule(make(_factory.Inventory));
    CreateModule(make(_factory.Leaderboard));
    CreateModule(make(_factory.Statistics));
    CreateModule(make(_factory.PlayerData));
    CreateModule(make(_factory.DataTransfer));
}

void PlayFabService::OnBegin() {
    // Kept apart from OnBuild, so every module exists before the first one is initialised and
    // starts to subscribe.
    InitModules();
}

void PlayFabService::OnReBegin() {}

void PlayFabService::OnEnd() {
    DeInitModules();
}

// --- requests ---

bool PlayFabService::IsRequestAllowed() {
    return Platform::Device::IsInternetReachable() && PlayFabLoginDataStore::LoggedIn;
}

// Makes the same test as IsRequestAllowed, but also leaves the answer in AllowRequest for later
// readers. That member is a snapshot: it doesn't follow a connection lost or a login made
// afterwards.
bool PlayFabService::CheckAllowRequest() {
    AllowRequest = true;
    if (!Platform::Device::IsInternetReachable()) AllowRequest = false;
    if (!PlayFabLoginDataStore::LoggedIn) AllowRequest = false;
    return AllowRequest;
}

// --- the launch ---

void PlayFabService::Login() {
    Log::Info("[PlayFabService] - Login");
    PlayFabServiceModuleLogin* login = LoginModule();
    // With no login module there is no step to time or retry, so this path skips FailStep: it
    // marks the player as logged out and raises the ready event directly.
    if (!login) {
        PlayFabLoginDataStore::LoggedIn = false;
        KExtensions::Raise(OnPlayFabServiceReadyEvent, this, PlayFabServiceReadyEventArgs{});
        return;
    }
    // Taken before the call, because both result handlers measure the step from it and an answer
    // could come while PlayFab_Login is still running.
    _requestLoginInitTime = Platform::DateTime::UtcNow();
    // The login module keeps these callbacks until the backend answers. They hold the service
    // weakly, so an answer that comes after the service is gone finds null and does nothing.
    Platform::Weak<PlayFabService> self(this);
    login->PlayFab_Login(
        [self] {
            if (PlayFabService* service = self.Get()) service->OnLoginSuccess();
        },
        [self] {
            if (PlayFabService* service = self.Get()) service->OnLoginFail();
        });
}

void PlayFabService::OnLoginSuccess() {
    RecordStepDuration(LOGIN_STEP, _requestLoginInitTime);
    if (IPlayFabLoadingView* view = _loadingView.Get())
        view->InitPlayFabIdText();
    else
        Core::Missing("PlayFabService", "InitPlayFabIdText", "the loading screen (AppLoadingView)");
    // The chain moves the loading bar by fixed marks: 0.3 after the login, 0.4 after the title
    // data, 0.5 after the catalogue and 0.6 after the read-only data. A failed step leaves it
    // where it was.
    SetLoadingProgress(0.3f);
    KExtensions::Raise(OnPlayFabLoginSuccessEvent, this);
    // Must be set before the title data is requested: that request can fail within the call, and a
    // retry started from there would otherwise begin with the login again.
    PLAYFAB_LOGIN_SUCCESS = true;
    RequestTitleData();
    // Runs beside the chain: no launch step waits for the statistics, and RetryStartUpStep doesn't
    // look at their flag.
    RequestPlayerStatistics();
}

void PlayFabService::OnLoginFail() {
    FailStep(LOGIN_STEP, LOGIN_SERVICE, _requestLoginInitTime, PLAYFAB_LOGIN_SUCCESS);
}

void PlayFabService::RequestTitleData() {
    Log::Info("[PlayFabService] - RequestTitleData");
    _requestTitleDataInitTime = Platform::DateTime::UtcNow();
    // Returning the void call ends the method here, so the lines below run only without a module.
    // The other request methods use the same form.
    if (KPlayFabServiceModuleTitleData* module = TitleDataModule()) return module->RequestTitleData();
    // Nobody can bring the title data: the step fails, so the launch is never left waiting.
    Core::Missing("PlayFabService", "RequestTitleData", "the title-data module");
    TitleDataModuleFail();
}

void PlayFabService::RequestCatalog() {
    Log::Info("[PlayFabService] - RequestCatalog");
    _requestCatalogInitTime = Platform::DateTime::UtcNow();
    if (KPlayFabServiceModuleCatalog* module = CatalogModule()) return module->RequestCatalog();
    Core::Missing("PlayFabService", "RequestCatalog", "the catalogue module");
    CatalogModuleFail();
}

void PlayFabService::RequestPlayerReadOnlyData() {
    Log::Info("[PlayFabService] - RequestPlayerReadOnlyData");
    _requestReadOnlyDataInitTime = Platform::DateTime::UtcNow();
    if (KPlayFabServiceModulePlayerData* module = PlayerDataModule()) return module->GetPlayerReadOnlyData();
    Core::Missing("PlayFabService", "RequestPlayerReadOnlyData", "the player-data module");
    RequestPlayerReadOnlyDataFail();
}

// Restarts the launch at the first unfinished step and returns false when all four are done. For
// example, with login and title data set and the catalogue unset, it requests the catalogue, whose
// success then goes on to the read-only data by itself. The tests must stay in the order of the
// chain, since each step follows from the one before. True means a step was started, not that it
// succeeded.
bool PlayFabService::RetryStartUpStep() {
    if (!PLAYFAB_LOGIN_SUCCESS) {
        Login();
    } else if (!PLAYFAB_TITLEDATA_INITIALIZED) {
        RequestTitleData();
    } else if (!PLAYFAB_CATALOG_INITIALIZED) {
        RequestCatalog();
    } else if (!PLAYFAB_PLAYER_READONLYDATA_INITIALIZED) {
        RequestPlayerReadOnlyData();
    } else {
        return false;
    }
    return true;
}

void PlayFabService::OnTitleDataModuleSuccess() {
    Log::Info("[PlayFabService] - OnTitleDataModuleSuccess");
    RecordStepDuration(TITLE_DATA_STEP, _requestTitleDataInitTime);
    SetLoadingProgress(0.4f);
    // Set before the version check, so the title data counts as loaded even when a forced update
    // stops the chain.
    PLAYFAB_TITLEDATA_INITIALIZED = true;
    if (IsNeedForceUpdate()) {
        // The chain ends here, on the force-update popup: no catalogue, no more news.
        if (IPlayFabServiceContainer* container = _container.Get())
            container->InitializeForceUpdate();
        else
            Core::Missing("PlayFabService", "InitializeForceUpdate", "the service container");
        return;
    }
    RequestCatalog();
}

void PlayFabService::OnTitleDataModuleFail() {
    FailStep(TITLE_DATA_STEP, TITLE_DATA_SERVICE, _requestTitleDataInitTime, PLAYFAB_TITLEDATA_INITIALIZED);
}

void PlayFabService::OnCatalogModuleSuccess() {
    Log::Info("[PlayFabService] - OnCatalogModuleSuccess");
    RecordStepDuration(CATALOG_STEP, _requestCatalogInitTime);
    SetLoadingProgress(0.5f);
    // Set before the next request, so a failure inside that request is retried from the read-only
    // data and not from the catalogue.
    PLAYFAB_CATALOG_INITIALIZED = true;
    RequestPlayerReadOnlyData();
}

void PlayFabService::OnCatalogModuleFail() {
    FailStep(CATALOG_STEP, CATALOG_SERVICE, _requestCatalogInitTime, PLAYFAB_CATALOG_INITIALIZED);
}

void PlayFabService::OnRequestPlayerReadOnlyDataSuccess() {
    Log::Info("[PlayFabService] - OnRequestPlayerReadOnlyDataSuccess");
    RecordStepDuration(READ_ONLY_DATA_STEP, _requestReadOnlyDataInitTime);
    SetLoadingProgress(0.6f);
    PLAYFAB_PLAYER_READONLYDATA_INITIALIZED = true;
    // The last link of the chain: nothing further is requested, and the container takes over from
    // here.
    ReportServiceReady();
}

void PlayFabService::OnRequestPlayerReadOnlyDataFail() {
    FailStep(READ_ONLY_DATA_STEP, READ_ONLY_DATA_SERVICE, _requestReadOnlyDataInitTime,
             PLAYFAB_PLAYER_READONLYDATA_INITIALIZED);
}

// Depends on the minimum version in PlayFabDataStore, so it is asked after the title data has
// arrived; before that an empty minimum would read as no update.
bool PlayFabService::IsNeedForceUpdate() const {
    return IsNeedForceUpdate(Platform::Device::AppVersion(), PlayFabDataStore::MinApiVersion());
}

// Every doubtful case answers false: a missing or unreadable version lets the player in instead of
// locking them out behind the update popup. The minimum is examined first, so with none published
// the app version isn't parsed at all.
bool PlayFabService::IsNeedForceUpdate(std::string_view appVersion, std::string_view minimumVersion) {
    if (minimumVersion.empty()) {
        Log::Info("[PlayFabService] - IsNeedForceUpdate: no minimum version is published: no update");
        return false;
    }
    std::optional<VersionNumber> minimum = VersionNumber::Parse(minimumVersion);
    if (!minimum) {
        Log::Warning(
            "[PlayFabService] - IsNeedForceUpdate: the minimum version \"{0}\" is unreadable: no update",
            minimumVersion);
        return false;
    }
    std::optional<VersionNumber> app = VersionNumber::Parse(appVersion);
    if (!app) {
        Log::Warning("[PlayFabService] - IsNeedForceUpdate: the app version \"{0}\" is unreadable: no update",
                     appVersion);
        return false;
    }
    // Strictly less, so an app exactly at the minimum passes: with a minimum of 1.5.0, version
    // 1.4.0 must update and 1.5.0 need not.
    const bool need = *app < *minimum;
    Log::Info("[PlayFabService] - IsNeedForceUpdate: (App: {0}) (Minimum: {1}) -> {2}", appVersion,
              minimumVersion, need);
    return need;
}

// Returns the seconds since start whether or not there is a controller, because FailStep puts them
// in its retry event. Without a controller the time is worked out here and not added to the launch
// durations.
double PlayFabService::RecordStepDuration(const char* stepName, const Platform::DateTime& start) {
    if (IPlayFabAppController* controller = _appController.Get()) {
        const double seconds = controller->CalculateElapsedTime(start);
        controller->AddServiceInitDuration(stepName, seconds);
        return seconds;
    }
    Core::Missing("PlayFabService", "AddServiceInitDuration", "the app controller");
    return Platform::DateTime::UtcNow().SecondsSince(start);
}

// The shared end of every failed launch step. The time is recorded under the same step name as a
// success, so the durations include failed tries. The flag comes by reference, so each caller
// names the one that RetryStartUpStep will test for its step.
void PlayFabService::FailStep(const char* stepName, const char* serviceName, const Platform::DateTime& start,
                              bool& flag) {
    Log::Warning("[PlayFabService] - {0}: Fail", serviceName);
    PlayFabServiceRetryEventData retry;
    retry.Service_Name = serviceName;
    retry.Elapsed_Time = RecordStepDuration(stepName, start);
    if (IPlayFabServiceAnalytics* analytics = _analytics.Get())
        analytics->PlayFabServiceRetry(retry);
    else
        Core::Missing("PlayFabService", "PlayFabServiceRetry",
                      "the analytics service (FirebaseAnalyticModule)");
    // Cleared before the report, because the container may ask for a retry from inside
    // OnPlayFabServiceReady and must then find this step unfinished.
    flag = false;
    ReportServiceReady();
}

void PlayFabService::SetLoadingProgress(float progress) {
    if (IPlayFabLoadingView* view = _loadingView.Get())
        view->SetLoadingProcessInfo(progress);
    else
        Core::Missing("PlayFabService", "SetLoadingProcessInfo",
                      "the loading screen (InitializeProgressView)");
}

// Called after the last success and after any failed step alike, so the call alone doesn't tell
// the container how the launch went; the PLAYFAB_ flags do.
void PlayFabService::ReportServiceReady() {
    if (IPlayFabServiceContainer* container = _container.Get())
        container->OnPlayFabServiceReady();
    else
        Core::Missing("PlayFabService", "OnPlayFabServiceReady", "the service container");
}

// --- other requests ---

void PlayFabService::RequestUserInventory() {
    if (KPlayFabServiceModuleInventory* module = InventoryModule()) return module->RequestInventory();
    Core::Missing("PlayFabService", "RequestUserInventory", "the inventory module");
    // Answers through the normal failure path, so whoever waits for the gathered event hears from
    // a service without this module as well.
    InventoryModuleFail();
}

void PlayFabService::RequestLeaderboard(const std::string& leaderboardName) {
    if (KPlayFabServiceModuleLeaderboard* module = LeaderboardModule())
        return module->RequestLeaderboard(leaderboardName);
    Core::Missing("PlayFabService", "RequestLeaderboard", "the leaderboard module");
    RequestLeaderboardFail();
}

void PlayFabService::RequestLeaderboardAroundPlayer(const std::string& leaderboardName) {
    if (KPlayFabServiceModuleLeaderboard* module = LeaderboardModule())
        return module->RequestLeaderboardAroundPlayer(leaderboardName);
    Core::Missing("PlayFabService", "RequestLeaderboardAroundPlayer", "the leaderboard module");
    RequestLeaderboardAroundPlayerFail();
}

void PlayFabService::RequestLastLeaderboard(const std::string& leaderboardName) {
    if (KPlayFabServiceModuleLeaderboard* module = LeaderboardModule())
        return module->RequestLastLeaderboard(leaderboardName);
    Core::Missing("PlayFabService", "RequestLastLeaderboard", "the leaderboard module");
    // There is no separate failure for the previous season: it shares the event and the flag of
    // the running one, so a listener that asks for both must keep track of which answer it awaits.
    RequestLeaderboardFail();
}

void PlayFabService::RequestLastLeaderboardAroundPlayer(const std::string& leaderboardName) {
    if (KPlayFabServiceModuleLeaderboard* module = LeaderboardModule())
        return module->RequestLastLeaderboardAroundPlayer(leaderboardName);
    Core::Missing("PlayFabService", "RequestLastLeaderboardAroundPlayer", "the leaderboard module");
    RequestLeaderboardAroundPlayerFail();
}

void PlayFabService::RequestPlayerStatistics() {
    if (KPlayFabServiceModuleStatistics* module = StatisticsModule())
        return module->RequestPlayerStatistics();
    Core::Missing("PlayFabService", "RequestPlayerStatistics", "the statistics module");
    GetPlayerStatisticsFail();
}

void PlayFabService::UpdateTitleDisplayName(const std::string& displayName) {
    if (KPlayFabServiceModulePlayerData* module = PlayerDataModule())
        return module->UpdateTitleDisplayName(displayName);
    // The views that asked wait for an answer; no module answers like a request that timed out.
    Core::Missing("PlayFabService", "UpdateTitleDisplayName", "the player-data module");
    UpdateTitleDisplayNameFail(UpdateTitleDisplayNameFailReason::Timeout);
}

void PlayFabService::UpdateAvatarName(const std::string& avatarName) {
    if (KPlayFabServiceModulePlayerData* module = PlayerDataModule())
        return module->UpdateAvatarUrl(avatarName);
    Core::Missing("PlayFabService", "UpdateAvatarName", "the player-data module");
    UpdateAvatarNameFail();
}

// Unlike the requests above, this and the three login calls below produce no failure result when
// the module is absent; the notice from Core::Missing is all that happens.
void PlayFabService::LinkAccount(PlayFabLoginPlatformId platformId) {
    if (PlayFabServiceModuleLogin* module = LoginModule())
        return module->StartProcess_LinkAccount(platformId);
    Core::Missing("PlayFabService", "LinkAccount", "the login module");
}

void PlayFabService::SelectDataResourceLocal() {
    if (PlayFabServiceModuleLogin* module = LoginModule())
        return module->StartProcess_SelectDataResourceLocal();
    Core::Missing("PlayFabService", "SelectDataResourceLocal", "the login module");
}

void PlayFabService::SelectDataResourceCloud() {
    if (PlayFabServiceModuleLogin* module = LoginModule())
        return module->StartProcess_SelectDataResourceCloud();
    Core::Missing("PlayFabService", "SelectDataResourceCloud", "the login module");
}

void PlayFabService::LoginCancel() {
    if (PlayFabServiceModuleLogin* module = LoginModule()) return module->LoginCancel();
    Core::Missing("PlayFabService", "LoginCancel", "the login module");
}

void PlayFabService::WriteCloudData(std::function<void(bool)> onComplete) {
    // Stored before sending, because the path without a module reaches WriteCloudDataFail within
    // this very call. Both write methods share this one slot, so a new write replaces the callback
    // held from an earlier one.
    _onWriteCloudDataComplete = std::move(onComplete);
    if (KPlayFabServiceModuleDataTransfer* module = DataTransferModule()) return module->SendWriteRequest();
    Core::Missing("PlayFabService", "WriteCloudData", "the cloud-save module");
    WriteCloudDataFail();
}

void PlayFabService::WriteCloudDataAll(std::function<void(bool)> onComplete) {
    _onWriteCloudDataComplete = std::move(onComplete);
    if (KPlayFabServiceModuleDataTransfer* module = DataTransferModule())
        return module->SendWriteRequestAll();
    Core::Missing("PlayFabService", "WriteCloudDataAll", "the cloud-save module");
    WriteCloudDataFail();
}

void PlayFabService::ReadCloudData(std::function<void(bool)> onComplete) {
    // Reads have a slot of their own, shared by the two read methods, so a read and a write can be
    // under way together without taking each other's callback.
    _onReadCloudDataComplete = std::move(onComplete);
    if (KPlayFabServiceModuleDataTransfer* module = DataTransferModule()) return module->SendReadRequest();
    Core::Missing("PlayFabService", "ReadCloudData", "the cloud-save module");
    ReadCloudDataFail();
}

void PlayFabService::ReadCloudDataAll(std::function<void(bool)> onComplete) {
    _onReadCloudDataComplete = std::move(onComplete);
    if (KPlayFabServiceModuleDataTransfer* module = DataTransferModule()) return module->SendReadRequestAll();
    Core::Missing("PlayFabService", "ReadCloudDataAll", "the cloud-save module");
    ReadCloudDataFail();
}

// --- results ---

void PlayFabService::OnInventoryModuleSuccess() {
    PLAYFAB_INVENTORY_INITIALIZED = true;
    PlayFabInventoryGatheredEventArgs args;
    // The event's contents come from the data store and not from the module, so a module must fill
    // the store before it reports success.
    args.Inventory = PlayFabDataStore::Inventory;
    args.VirtualCurrency = PlayFabDataStore::VirtualCurrency;
    args.IsSuccess = true;
    KExtensions::Raise(OnPlayFabInventoryGatheredEvent, this, args);
}

void PlayFabService::OnInventoryModuleFail() {
    PLAYFAB_INVENTORY_INITIALIZED = false;
    // Success and failure use the same event; here the args are left at their defaults, with
    // nothing taken from the store, so listeners should check IsSuccess before using the contents.
    KExtensions::Raise(OnPlayFabInventoryGatheredEvent, this, PlayFabInventoryGatheredEventArgs{});
}

void PlayFabService::OnRequestLeaderboardSuccess(const GetLeaderboardResultData& data) {
    PLAYFAB_LEADERBOARD_INITIALIZED = true;
    PlayFabLeaderboardGatheredEventArgs args;
    args.Data = data;
    args.IsSuccess = true;
    KExtensions::Raise(OnPlayFabLeaderboardGatheredEvent, this, args);
}

void PlayFabService::OnRequestLeaderboardFail() {
    // Clears the flag even if an earlier request had succeeded, so it tells how the latest request
    // ended, not whether a leaderboard was ever received.
    PLAYFAB_LEADERBOARD_INITIALIZED = false;
    KExtensions::Raise(OnPlayFabLeaderboardGatheredEvent, this, PlayFabLeaderboardGatheredEventArgs{});
}

void PlayFabService::OnRequestLeaderboardAroundPlayerSuccess(const GetLeaderboardResultData& data) {
    PLAYFAB_LEADERBOARD_AROUNDPLAYER_INITIALIZED = true;
    PlayFabLeaderboardAroundPlayerGatheredEventArgs args;
    args.Data = data;
    args.IsSuccess = true;
    KExtensions::Raise(OnPlayFabLeaderboardAroundPlayerGatheredEvent, this, args);
}

void PlayFabService::OnRequestLeaderboardAroundPlayerFail() {
    // Kept apart from the flag of the top list, so one list can fail while the other still counts
    // as loaded.
    PLAYFAB_LEADERBOARD_AROUNDPLAYER_INITIALIZED = false;
    KExtensions::Raise(OnPlayFabLeaderboardAroundPlayerGatheredEvent, this,
                       PlayFabLeaderboardAroundPlayerGatheredEventArgs{});
}

void PlayFabService::OnGetPlayerStatisticsSuccess() {
    PLAYFAB_STATISTICS_INITIALIZED = true;
    KExtensions::Raise(OnPlayFabGetPlayerStatisticsSuccessEvent, this,
                       PlayFabGetPlayerStatisticsSuccessEventArgs{});
}

void PlayFabService::OnGetPlayerStatisticsFail() {
    // Statistics use separate success and failure events, and neither carries data from here; a
    // later failure also clears the flag of an earlier success.
    PLAYFAB_STATISTICS_INITIALIZED = false;
    KExtensions::Raise(OnPlayFabGetPlayerStatisticsFailEvent, this,
                       PlayFabGetPlayerStatisticsFailEventArgs{});
}

void PlayFabService::OnUpdateTitleDisplayNameSuccess() {
    KExtensions::Raise(OnPlayFabUpdateTitleDisplayNameSuccessEvent, this,
                       PlayFabUpdateTitleDisplayNameSuccessEventArgs{});
}

void PlayFabService::OnUpdateTitleDisplayNameFail(UpdateTitleDisplayNameFailReason reason) {
    PlayFabUpdateTitleDisplayNameFailEventArgs args;
    // The reason travels with the event so that views can tell a refusal from a missing answer; a
    // service without the player-data module reports Timeout.
    args.FailReason = reason;
    KExtensions::Raise(OnPlayFabUpdateTitleDisplayNameFailEvent, this, args);
}

void PlayFabService::OnUpdateAvatarNameSuccess() {
    KExtensions::Raise(OnPlayFabUpdateAvatarNameSuccessEvent, this,
                       PlayFabUpdateAvatarNameSuccessEventArgs{});
}

void PlayFabService::OnUpdateAvatarNameFail() {
    KExtensions::Raise(OnPlayFabUpdateAvatarNameFailEvent, this, PlayFabUpdateAvatarNameFailEventArgs{});
}

// The storage events are raised only for listeners, without the warning.
void PlayFabService::OnReadCloudDataSuccess() {
    // These four raise their event directly after checking for handlers, so a cloud save that
    // nobody listens to stays quiet.
    if (OnPlayFabReadStorageObjectsSuccessEvent.HasHandlers())
        OnPlayFabReadStorageObjectsSuccessEvent.Raise(this, PlayFabReadStorageObjectsSuccessEventArgs{});
}

void PlayFabService::OnReadCloudDataFail() {
    if (OnPlayFabReadStorageObjectsFailedEvent.HasHandlers())
        OnPlayFabReadStorageObjectsFailedEvent.Raise(this, PlayFabReadStorageObjectsFailedEventArgs{});
}

void PlayFabService::OnWriteCloudDataSuccess() {
    if (OnPlayFabWriteStorageObjectsSuccessEvent.HasHandlers())
        OnPlayFabWriteStorageObjectsSuccessEvent.Raise(this, PlayFabWriteStorageObjectsSuccessEventArgs{});
}

void PlayFabService::OnWriteCloudDataFail() {
    if (OnPlayFabWriteStorageObjectsFailedEvent.HasHandlers())
        OnPlayFabWriteStorageObjectsFailedEvent.Raise(this, PlayFabWriteStorageObjectsFailedEventArgs{});
}

}  // namespace Tessaly::Swishvale::Backend
