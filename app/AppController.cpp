/*
 * Drives the app from launch to its first scene, and later through pause, resume, quit and
 * restart. Loading the init scene runs LaunchInitScene, which initialises the layers and hands
 * over to the launcher, whose completion runs OnLaunchReady. OnLaunchReady, the resource callbacks
 * and the splash each try AllowFinishInit, and the first to pass runs FinishInit, whose routine
 * loads the first scene's resources and changes scene. ResetApp clears the launch flags of that
 * gate, so the next load of the init scene can take the same path. Work that completes later holds
 * the controller weakly.
 */
#include "app/AppController.h"

#include <algorithm>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/AppSceneController.h"
#include "app/AppSceneName.h"
#include "app/AppStateDataRepository.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "app/TransitionView.h"
#include "app/TutorialHelper.h"
#include "app/init/AppLoadingView.h"
#include "app/init/InitView.h"
#include "backend/PlayFabService.h"
#include "backend/processors/DataProcessor.h"
#include "backend/processors/InventoryProcessor.h"
#include "cards/application/data/CardDataRepository.h"
#include "common/TutorialPartId.h"
#include "debug/SROptions.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KLayerFactory.h"
#include "framework/core/KMissing.h"
#include "framework/core/KSceneSingleton.h"
#include "lobby/application/LobbySceneDataStore.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticEventName.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/application/ads/AdManager.h"
#include "services/infrastructure/notifications/NativeMobileNotificationService.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"

namespace Tessaly::Swishvale::App {
namespace {

// The court id of a resource pack that needs no court.
constexpr const char* NO_COURT = "-1";

namespace Analytics = Infrastructure::Services::Analytics;
using Analytics::FirebaseAnalyticEventName;
using FirebaseModule = Analytics::FirebaseAnalyticModule;
// CleanShot .. Magnet.
constexpr int CARD_COUNT = static_cast<int>(Common::CardId::Magnet) + 1;

// The analytics module of the live service container, or nullptr (with its skip line for `step`).
FirebaseModule* AnalyticsModule(const char* step) {
    // Both the container's service and its module may be null, so the lookup is repeated at each
    // event instead of being kept; a missing module costs the event, not the launch or the exit.
    Analytics::AnalyticService* service = ServiceContainer::Find<ServiceSlot::Analytic>();
    FirebaseModule* module = service ? service->FirebaseAnalyticModule() : nullptr;
    if (module == nullptr) Core::Missing("AppController", step, "AnalyticService (FirebaseAnalyticModule)");
    return module;
}

// The session events share one data type and differ only in name and module method, so the method
// comes in as a member pointer. A pause, for example, passes the SessionPause name with
// &FirebaseModule::SessionPause.
void SendSession(const char* step, const char* eventName,
                 void (FirebaseModule::*send)(const Analytics::FirebaseAnalyticEventData_Session&)) {
    if (FirebaseModule* module = AnalyticsModule(step)) {
        Analytics::FirebaseAnalyticEventData_Session data;
        data.EventName = eventName;
        (module->*send)(data);
    }
}

// Gives 0 when the level repository or its data is not there yet, so the balance events can still
// be sent.
int PlayerLevel() {
    const Data::LevelDataRepository* level = RepositoryContainer::Instance().Get<RepositorySlot::Level>();
    return level && level->DataCollection() ? level->DataCollection()->PlayerLevelData.Level : 0;
}

// "Login_Balance": the currency repository's gems and coins, the level repository's level.
void SendLoginBalance() {
    FirebaseModule* module = AnalyticsModule("LoginBalance");
    if (module == nullptr) return;
    Analytics::FirebaseAnalyticEventData_LoginBalance data;
    data.EventName = FirebaseAnalyticEventName::LoginBalance;
    // Without currency data the event still goes out, with the totals as the event type
    // initialises them.
    if (const Data::CurrencyDataRepository* currency =
            RepositoryContainer::Instance().Get<RepositorySlot::Currency>();
        currency && currency->DataCollection()) {
        data.TotalGem = currency->DataCollection()->GemData.Value;
        data.TotalGold = currency->DataCollection()->CoinData.Value;
    }
    data.Level = PlayerLevel();
    module->LoginBalance(data);
}

// The init scene's stopping views, on its InitView.
void ShowOnInitView(const char* step, void (InitView::*show)()) {
    // The view belongs to the init scene, so it is looked up at the call; without one the request
    // is logged under the caller's step name and dropped.
    if (InitView* view = InitView::Instance())
        (view->*show)();
    else
        Core::Missing("AppController", step, "InitView");
}

}  // namespace

// The configuration is set after AddBehaviour returns, so nothing that call runs may depend on it.
// Load is used rather than Current because Current would ask the live controller, which may
// already be this one, for the value being set here.
AppController* AppController::Create(Platform::Scene& scene) {
    Platform::SceneObject* object = scene.CreateObject("AppController");
    auto* controller = object->AddBehaviour<AppController>();
    controller->SetAppConfig(App::AppConfig::Load());
    return controller;
}

// --- creation and life ---

void AppController::OnCreate() {
    // A second controller fails the claim and stops here with _isInstance still false. The other
    // life-cycle hooks test that flag, so a duplicate neither launches, nor handles pause and
    // quit, nor unregisters the real controller.
    if (!Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::KeptAcrossLoads)) return;
    _isInstance = true;
    IAppController::Register(this);
    // The durations are cleared here and not in LaunchInitScene, so a relaunch in the same process
    // overwrites the earlier values in place and keeps their order.
    _serviceInitDurations.clear();
    Init();
}

void AppController::OnInit() {
    _onReset = false;
    // Reads back what ResetApp stored, so a restart that had not reached its first scene is still
    // known to a newly created controller. An absent key reads as 0, meaning no restart is
    // pending.
    _onResetLayerInitIsActive =
        Platform::SettingsStore::Shared().GetInt(PREF_ON_RESET_LAYER_INIT_IS_ACTIVE, 0) != 0;
    _launcher = std::make_unique<AppLauncher>(*this);
    CreateLayers();
}

void AppController::OnEnable() {
    if (!_isInstance) return;
    // Only the claimed instance listens. Subscribing in OnEnable and clearing in OnDisable keeps a
    // disabled controller from starting a launch.
    _subscriptions.Add(Platform::Engine::Current().Scenes().SceneLoaded, this, &AppController::OnSceneLoaded);
}

void AppController::OnDisable() {
    _subscriptions.Clear();
}

void AppController::OnDestroy() {
    if (_isInstance) IAppController::Unregister(this);
}

void AppController::OnSceneLoaded(Platform::Scene& scene) {
    // The controller outlives scene loads, so this runs the launch again whenever the init scene
    // is loaded, a restart included. Other scenes are ignored.
    if (scene.Name() == AppSceneName::Init) LaunchInitScene();
}

// The layers are made once per controller; a restart ends and initialises the same objects again
// instead of making new ones.
void AppController::CreateLayers() {
    _infrastructureLayer = Core::Layers::KLayerFactory::CreateLayer<InfrastructureLayer>();
    _dataLayer = Core::Layers::KLayerFactory::CreateLayer<DataLayer>();
    _applicationLayer = Core::Layers::KLayerFactory::CreateLayer<ApplicationLayer>();
}

// Infrastructure comes first, then data, then application. DeInitLayers goes through them in the
// opposite order, so a change to one order needs the same change in the other.
void AppController::InitLayers() {
    _infrastructureLayer->Init();
    _dataLayer->Init();
    _applicationLayer->Init();
}

// --- the launch ---

void AppController::LaunchInitScene() {
    // Taken before any other work, so the elapsed time in the loading-complete event also covers
    // the configuration and layer steps.
    _launchStart = Platform::DateTime::UtcNow();
    _activeAppState = AppState::Init;
    InitAppConfig();
    InitLayers();
    SetLoadingProcessInfo(0.2f);
    // The launcher may complete after the controller is gone; the weak handle then gives null and
    // the completion does nothing.
    Platform::Weak<AppController> self(this);
    _launcher->Launch([self] {
        if (AppController* controller = self.Get()) controller->OnLaunchReady();
    });
}

void AppController::InitAppConfig() {
    Platform::Device::SetVSyncCount(VSYNC_COUNT);
    Platform::Device::SetTargetFrameRate(TARGET_FRAME_RATE);
    if (AppConfig().SRDebugEnable) Debug::SROptions::StartDebugPanel();
}

void AppController::AddServiceInitDuration(const std::string& serviceName, double duration) {
    // Matches by name, because a step timed again must not move. Timing A at 1.0, B at 2.0 and
    // then A at 3.0 leaves A 3.0, B 2.0, and the loading-complete event lists them in that order.
    auto it = std::find_if(_serviceInitDurations.begin(), _serviceInitDurations.end(),
                           [&](const auto& entry) { return entry.first == serviceName; });
    if (it != _serviceInitDurations.end())
        it->second = duration;
    else
        _serviceInitDurations.emplace_back(serviceName, duration);
    Platform::Log::Info("[AppController] - AddServiceInitDuration: {0}: {1:.3f} s", serviceName, duration);
}

double AppController::CalculateElapsedTime(const Platform::DateTime& initTime) {
    return Platform::DateTime::UtcNow().SecondsSince(initTime);
}

void AppController::OnLaunchReady() {
    // The managers' launch is timed here even when the container is missing; the step then appears
    // with a duration near zero.
    const Platform::DateTime start = Platform::DateTime::UtcNow();
    if (AppManagerContainer* managers = AppManagerContainer::Instance())
        managers->Launch();
    else
        Core::Missing("AppController", "OnLaunchReady", "AppManagerContainer");
    AddServiceInitDuration("AppManagerInitializer", CalculateElapsedTime(start));
    SetLoadingProcessInfo(1.0f);

    // Init comes before _isFinishInitReady is set. If the service reports its groups ready during
    // this call, the callbacks only record their flags, and the check at the end of this method
    // picks them up.
    if (auto* resources = Need<ServiceSlot::Resource>("AppController", "OnLaunchReady")) resources->Init();

    // Sent on each pass through the launch, so a restart within the same process starts another
    // session event.
    SendSession("SessionStart", FirebaseAnalyticEventName::SessionStart, &FirebaseModule::SessionStart);
    SendLoginBalance();

    // Set last, so no callback can leave the init scene before the managers are launched and the
    // session events are sent. The check must follow at once, since the resources may already be
    // ready and no further callback may come.
    _isFinishInitReady = true;
    if (AllowFinishInit()) FinishInit();
}

bool AppController::IsTutorialScenePartComplete() const {
    return Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Scene,
                                                                 "AppController");
}

bool AppController::AllowFinishInit() const {
    // The first flag holds the gate shut until OnLaunchReady is done; the second lets it open once
    // per launch, however many callbacks arrive afterwards.
    if (!_isFinishInitReady || _isFinishInitStarted) return false;
    // The wait depends on the first scene. With the tutorial part complete, ready tutorial groups
    // alone give false, because the lobby waits for _isResourcesReady; with it incomplete, the
    // tutorial groups are enough.
    return IsTutorialScenePartComplete() ? _isResourcesReady : _isTutorialResourcesReady;
}

void AppController::AssetDownloadStarted(std::int64_t startTime) {
    if (FirebaseModule* module = AnalyticsModule("AssetDownloadStarted")) {
        Analytics::FirebaseAnalyticEventData_AssetDownloadStarted data;
        data.EventName = FirebaseAnalyticEventName::AssetDownloadStarted;
        data.StartTime = startTime;
        module->AssetDownloadStarted(data);
    }
}

void AppController::AssetDownloadFinished(std::int64_t endTime) {
    if (FirebaseModule* module = AnalyticsModule("AssetDownloadFinished")) {
        Analytics::FirebaseAnalyticEventData_AssetDownloadFinished data;
        data.EventName = FirebaseAnalyticEventName::AssetDownloadFinished;
        data.EndTime = endTime;
        module->AssetDownloadFinished(data);
    }
}

void AppController::OnResourcesDownloadFailed(
    const Infrastructure::Addressables::AssetDownloadsFailedEventArgs& e) {
    // The loading screen offers the retry; the launch waits for the assets meanwhile.
    Platform::Log::Warning("[AppController] - OnResourcesDownloadFailed: {0} group(s), waiting for a retry",
                           e.FailedGroups.size());
}

Infrastructure::Services::IAssetLoadingView* AppController::LoadingView() {
    // Looked up at each call, because the loading screen may be replaced when the init scene is
    // loaded again. The result may be null.
    return AppLoadingView::Instance();
}

void AppController::OnTutorialResourcesReady() {
    // The flag is recorded even when the gate is still shut, so a report that comes before
    // OnLaunchReady has finished is not lost.
    _isTutorialResourcesReady = true;
    if (AllowFinishInit()) FinishInit();
}

void AppController::OnResourcesReady() {
    _isResourcesReady = true;
    if (AllowFinishInit()) FinishInit();
}

void AppController::SplashAnimationCompleted() {
    // The splash is seen; leaving the init scene does not wait for it.
    if (AllowFinishInit()) FinishInit();
}

void AppController::FinishInit() {
    // Set before anything else, so a callback arriving during the transition fails AllowFinishInit
    // and cannot start a second routine.
    _isFinishInitStarted = true;
    SetLoadingProcessInfo(1.0f);
    Platform::Weak<AppController> self(this);
    // The transition decides when this runs, possibly after the controller is gone, hence the weak
    // handle. With no transition view the same function is called directly, so the app still
    // leaves the init scene.
    auto startRoutine = [self] {
        if (AppController* controller = self.Get()) controller->StartRoutine(FinishInitRoutine(self));
    };
    if (TransitionView* transition = TransitionView::Instance()) {
        transition->StartTransition(startRoutine);
        return;
    }
    Core::Missing("AppController", "FinishInit", "TransitionView");
    startRoutine();
}

// Static, with the weak handle as a parameter, so the coroutine frame keeps its own copy of the
// handle and no raw this pointer across the wait.
Platform::Routine AppController::FinishInitRoutine(Platform::Weak<AppController> self) {
    AppController* controller = self.Get();
    if (controller == nullptr) co_return;
    // Chosen once and held in the frame, so the resource pack loaded below and the scene opened
    // afterwards are the same one, whatever happens to the tutorial state during the wait.
    const std::string firstScene =
        controller->IsTutorialScenePartComplete() ? AppSceneName::Lobby : AppSceneName::Tutorial;

    // Awaited so that the scene change comes after the pack's load. Without a resource service the
    // wait is skipped and the routine goes on.
    if (auto* resources = Need<ServiceSlot::Resource>("AppController", "FinishInitRoutine"))
        co_await Infrastructure::Services::ResourceServiceExtensions::LoadResourcePack(*resources, firstScene,
                                                                                       NO_COURT);

    // The pointer from before the wait may be stale by now, so it is fetched again; a destroyed
    // controller ends the routine here.
    controller = self.Get();
    if (controller == nullptr) co_return;
    // "Loading_Complete": the seconds since the launch began, then each step's seconds in the
    // order the steps were first timed.
    if (FirebaseModule* module = AnalyticsModule("LoadingComplete")) {
        Analytics::FirebaseAnalyticEventData_LoadingComplete data;
        data.EventName = FirebaseAnalyticEventName::LoadingComplete;
        data.ElapsedTime = controller->CalculateElapsedTime(controller->_launchStart);
        // Read only now, so steps timed at any point up to the end of the resource wait are
        // included.
        data.InitializersElapsedTime = controller->_serviceInitDurations;
        module->LoadingComplete(data);
    }

    if (AppSceneController* scenes = AppSceneController::Instance())
        scenes->ChangeSceneAsync(firstScene, 0.0f);
    else
        Core::Missing("AppController", "FinishInitRoutine", "AppSceneController");

    // The restart mark is cleared in memory and in the settings together, as ResetApp sets both.
    // Clearing one alone would let the next controller take an ordinary start for a restart, or
    // the reverse.
    controller->_onResetLayerInitIsActive = false;
    Platform::SettingsStore::Shared().SetInt(PREF_ON_RESET_LAYER_INIT_IS_ACTIVE, 0);
}

void AppController::SetLoadingProcessInfo(float progress) {
    Platform::Log::Info("[AppController] - Loading progress: {0}", progress);
    AppLoadingView* view = AppLoadingView::Instance();
    // Progress reported while no loading screen exists is logged and then dropped, not kept for a
    // later screen.
    if (view == nullptr) return Core::Missing("AppController", "SetLoadingProcessInfo", "AppLoadingView");
    view->SetLoadingProcessInfo(progress);
}

void AppController::InitPlayFabIdText() {
    AppLoadingView* view = AppLoadingView::Instance();
    if (view == nullptr) return Core::Missing("AppController", "InitPlayFabIdText", "AppLoadingView");
    view->InitPlayFabIdText();
}

void AppController::ShowNoServerConnectionView() {
    ShowOnInitView("ShowNoServerConnectionView", &InitView::ShowNoServerConnectionView);
}

void AppController::InitializeForceUpdate() {
    ShowOnInitView("ShowForceUpdatePopup", &InitView::ShowForceUpdatePopup);
}

void AppController::SendCardBalance() {
    FirebaseModule* module = AnalyticsModule("CardBalance");
    if (module == nullptr) return;
    Analytics::FirebaseAnalyticEventData_CardBalance data;
    data.EventName = FirebaseAnalyticEventName::CardBalance;
    data.Level = PlayerLevel();
    Analytics::FirebaseAnalyticEventData_CardCountInfo counts;
    if (const Data::CardDataRepository* cards = RepositoryContainer::Instance().Get<RepositorySlot::Card>();
        cards && cards->DataCollection()) {
        const std::vector<Data::CardData>& list = cards->DataCollection()->CardDataList;
        // The first entry of each card counts; a card the player has none of counts 0.
        for (int id = 0; id < CARD_COUNT; ++id) {
            // The loop counts from 0 to Magnet, which relies on the card ids being consecutive and
            // Magnet being the last; a card added after it would not be counted until CARD_COUNT
            // changes.
            const auto card = static_cast<Common::CardId>(id);
            auto it = std::find_if(list.begin(), list.end(),
                                   [card](const Data::CardData& entry) { return entry.CardId == card; });
            if (it != list.end()) counts.CountOf(card) = it->Count;
        }
    }
    data.CardCountInfo = counts;
    module->CardBalance(data);
}

// --- exit and enter ---

bool AppController::IsAdShowing() const {
    // No advert manager counts as no advert showing, so exit and enter are handled normally before
    // the managers exist.
    Application::Managers::AdManager* ad = AppManagerContainer::Find<AppManagerSlot::Ad>();
    return ad != nullptr && ad->OnAdShowing();
}

void AppController::OnAppPause(bool paused) {
    if (!_isInstance) return;
    if (paused)
        ExitApp(false);
    else
        EnterApp(false);
}

void AppController::OnAppQuit() {
    if (_isInstance) ExitApp(true);
}

void AppController::ExitApp(bool isQuit) {
    // An advert on screen skips everything below: the session event, the notifications, the save
    // and the exit event.
    if (IsAdShowing()) return;
    if (isQuit)
        SendSession("SessionClosed", FirebaseAnalyticEventName::SessionClosed,
                    &FirebaseModule::SessionClosed);
    else
        SendSession("SessionPause", FirebaseAnalyticEventName::SessionPause, &FirebaseModule::SessionPause);

    AppManagerContainer* managers = AppManagerContainer::Instance();
    // The tutorial manager is ended only once every manager is ready, so a pause during the launch
    // does not touch one that is half started.
    if (managers != nullptr && managers->IsAllManagersReady()) {
        // The tutorial's step timer stops with the app.
        if (Core::Managers::IKManager* tutorial = managers->At(AppManagerSlot::Tutorial)) tutorial->End();
    }

    RepositoryContainer& repositories = RepositoryContainer::Instance();
    // Until the repositories are ready nothing is scheduled or saved, so a pause early in the
    // launch does not write data that has not been loaded.
    if (repositories.Ready()) {
        SendNotifications();
        // The time is stamped before SaveRepositories, so the saved state carries this exit's time
        // and not that of the one before.
        if (Data::AppStateDataRepository* appState = repositories.Get<RepositorySlot::AppState>();
            appState != nullptr && appState->DataCollection() != nullptr)
            appState->DataCollection()->AppStateData.LastOnlineTime = Platform::DateTime::UtcNow();
        repositories.SaveRepositories();
    }

    if (OnAppExitEventHandler.HasHandlers()) OnAppExitEventHandler.Raise(this, AppExitEventArgs(isQuit));
}

void AppController::EnterApp(bool onAdShowing) {
    if (IsAdShowing()) return;
    // Clearing comes before the _allowReBegin test, so a resume that is not allowed to re-begin
    // still removes the pending notifications.
    ClearNotifications();
    // False until something calls SetAllowReBegin. Up to then a resume neither re-begins the
    // application layer nor sends the session event nor raises the enter event.
    if (!_allowReBegin) return;
    _applicationLayer->ReBegin();
    SendSession("SessionResume", FirebaseAnalyticEventName::SessionResume, &FirebaseModule::SessionResume);
    if (OnAppEnterEventHandler.HasHandlers())
        OnAppEnterEventHandler.Raise(this, AppEnterEventArgs(onAdShowing));
}

bool AppController::AllowSendNotifications() const {
    // Stricter than AllowClearNotifications: sending also needs every manager ready, while
    // clearing needs only the service.
    ServiceContainer* services = ServiceContainer::Instance();
    AppManagerContainer* managers = AppManagerContainer::Instance();
    return services != nullptr && services->Get<ServiceSlot::NativeMobileNotification>() != nullptr &&
           managers != nullptr && managers->IsAllManagersReady();
}

bool AppController::AllowClearNotifications() const {
    ServiceContainer* services = ServiceContainer::Instance();
    return services != nullptr && services->Get<ServiceSlot::NativeMobileNotification>() != nullptr;
}

// Every kind, the box reminder last. The exit handling has already returned while an advert
// shows, and runs this only once the player repositories are ready.
void AppController::SendNotifications() {
    auto* notifications = Need<ServiceSlot::NativeMobileNotification>("AppController", "SendNotifications");
    if (notifications == nullptr) return;
    if (!AllowSendNotifications()) {
        Platform::Log::Info("[AppController] - SendNotifications: Return -> the managers are not ready");
        return;
    }
    for (int id : Infrastructure::Services::Notifications::NativeMobileNotificationService::ORDER)
        notifications->Send(id);
}

// The first clear already removes every notification of the app; each lets its kind be sent
// again at the next exit.
void AppController::ClearNotifications() {
    auto* notifications = Need<ServiceSlot::NativeMobileNotification>("AppController", "ClearNotifications");
    if (notifications == nullptr) return;
    for (int id : Infrastructure::Services::Notifications::NativeMobileNotificationService::ORDER)
        notifications->Clear(id);
}

// --- restart ---

void AppController::ResetApp() {
    // Stored as well as set in memory, because the stored value is what OnInit reads;
    // FinishInitRoutine clears both.
    Platform::SettingsStore::Shared().SetInt(PREF_ON_RESET_LAYER_INIT_IS_ACTIVE, 1);
    _onReset = true;
    _onResetLayerInitIsActive = true;
    // Both launch flags must fall before the scene changes, or the next launch would either finish
    // too early or never finish. The resource flags stay, so groups already reported ready still
    // count.
    _isFinishInitReady = false;
    _isFinishInitStarted = false;
    // These are static and do not go away with the lobby scene, so without this the lobby would
    // reopen on the menus last chosen.
    Lobby::LobbySceneDataStore::InitialHomeMenu = Lobby::HomeMenu::Main;
    Lobby::LobbySceneDataStore::InitialPlayAreaMenu = Lobby::PlayAreaMenu::Main;
    Lobby::LobbySceneDataStore::InitialLobbyMenu = Lobby::LobbyMenu::Home;
    if (AppSceneController* scenes = AppSceneController::Instance())
        scenes->ChangeScene(AppSceneName::Reset);
    else
        Core::Missing("AppController", "ResetApp", "AppSceneController");
}

void AppController::DeInitLayers() {
    // The launch-time processors stop listening to the backend before the services end.
    Backend::DataProcessor::Instance().DeInit();
    Backend::InventoryProcessor::Instance().DeInit();
    // The reverse of InitLayers, so each layer ends while the ones initialised before it are still
    // up.
    _applicationLayer->DeInit();
    _dataLayer->DeInit();
    _infrastructureLayer->DeInit();
}

}  // namespace Tessaly::Swishvale::App
