#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppConfig.h"
#include "app/AppEnterEventArgs.h"
#include "app/AppExitEventArgs.h"
#include "app/AppLauncher.h"
#include "app/ApplicationLayer.h"
#include "app/DataLayer.h"
#include "app/IAppController.h"
#include "app/InfrastructureLayer.h"
#include "app/IPlayFabAppController.h"
#include "app/IPlayFabLoadingView.h"
#include "framework/core/KAppController.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/time/DateTime.h"
#include "ui/assets/IResourceServiceListener.h"

namespace Tessaly::Platform {
class Routine;
class Scene;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::App {

// Seconds per named start-up step; a step timed again keeps its place and its later value.
using ServiceInitDurations = std::vector<std::pair<std::string, double>>;

// Where the app is; each scene's initializer sets its own state.
enum class AppState : int { Splash = 0, Init = 1, Tutorial = 2, Lobby = 3, Game = 4, Training = 5 };

// The root object of the running app, on the init scene and kept across scene loads. It
// makes the launcher and the three layers, runs the launch each time "01-Init" has loaded,
// decides when loading is finished and which scene comes first, turns the app's pause,
// resume and quit notifications into the exit and enter handling, and starts the restart.
// It keeps the duration of every start-up step and sends them with "Loading_Complete".
//
// It is also the backend's report point during the launch: the step durations, and the
// loading bar (every launch progress value passes through SetLoadingProcessInfo, which logs
// it and hands it to the loading screen).
class AppController : public Core::App::KAppController<App::AppConfig>,
                      public IAppController,
                      public Backend::IPlayFabAppController,
                      public Backend::IPlayFabLoadingView,
                      public Infrastructure::Services::IResourceServiceListener {
public:
    static constexpr const char* PREF_ON_RESET_LAYER_INIT_IS_ACTIVE = "OnResetLayerInitIsActive";
    // Frame settings applied at each launch.
    static constexpr int VSYNC_COUNT = 0;
    static constexpr int TARGET_FRAME_RATE = 60;

    // The live controller, or nullptr.
    static AppController* Instance() { return _instance.Get(); }

    // Makes the root object in `scene` with the shipped app configuration.
    static AppController* Create(Platform::Scene& scene);

    Core::KEventHandler<AppEnterEventArgs> OnAppEnterEventHandler;
    Core::KEventHandler<AppExitEventArgs> OnAppExitEventHandler;
    Core::KEventHandler<AppEnterEventArgs>& OnAppEnterEvent() override { return OnAppEnterEventHandler; }
    Core::KEventHandler<AppExitEventArgs>& OnAppExitEvent() override { return OnAppExitEventHandler; }

    AppLauncher* Launcher() const { return _launcher.get(); }
    bool AllowReBegin() const { return _allowReBegin; }
    void SetAllowReBegin(bool allow) { _allowReBegin = allow; }
    AppState ActiveAppState() const { return _activeAppState; }
    void SetActiveAppState(AppState state) { _activeAppState = state; }
    bool OnReset() const override { return _onReset; }
    void SetOnReset(bool onReset) { _onReset = onReset; }
    bool OnResetLayerInitIsActive() const { return _onResetLayerInitIsActive; }
    void SetOnResetLayerInitIsActive(bool active) { _onResetLayerInitIsActive = active; }
    // Seconds per start-up step, in the order the steps were first timed.
    const ServiceInitDurations& ServiceInitDurationList() const { return _serviceInitDurations; }

    // --- the launch ---
    void LaunchInitScene();
    void InitAppConfig();
    void AddServiceInitDuration(const std::string& serviceName, double duration) override;
    double CalculateElapsedTime(const Platform::DateTime& initTime) override;
    // The launcher's completion: the app managers, the asset download and the session.
    void OnLaunchReady();
    bool AllowFinishInit() const;
    void FinishInit();
    // What the resource service reports: the download analytics, the groups on the device,
    // failed downloads (the loading screen offers the retry) and the current loading screen.
    void AssetDownloadStarted(std::int64_t startTime) override;
    void AssetDownloadFinished(std::int64_t endTime) override;
    void OnTutorialResourcesReady() override;
    void OnResourcesReady() override;
    void OnResourcesDownloadFailed(const Infrastructure::Addressables::AssetDownloadsFailedEventArgs& e) override;
    Infrastructure::Services::IAssetLoadingView* LoadingView() override;
    void SplashAnimationCompleted() override;
    void InitializeForceUpdate() override;
    // The loading bar, 0..1, logged and handed to the loading screen.
    void SetLoadingProcessInfo(float progress) override;
    void InitPlayFabIdText() override;
    // The no-server view (a backend step or the inventory failed).
    void ShowNoServerConnectionView();
    // "Card_Balance": the player level and the owned count of each card.
    void SendCardBalance();

    // --- exit and enter ---
    void EnterApp(bool onAdShowing) override;
    void ExitApp(bool isQuit) override;
    void ClearNotifications();
    void SendNotifications();
    bool AllowClearNotifications() const;
    bool AllowSendNotifications() const;

    // --- restart ---
    void ResetApp() override;
    void DeInitLayers() override;

    // True when the tutorial's scene part is complete: the lobby comes first, and it waits
    // for every asset group rather than the tutorial's.
    bool IsTutorialScenePartComplete() const;

protected:
    void OnInit() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    static Platform::Routine FinishInitRoutine(Platform::Weak<AppController> self);
    void OnSceneLoaded(Platform::Scene& scene);
    void CreateLayers();
    void InitLayers();
    bool IsAdShowing() const;

    static inline Platform::Weak<AppController> _instance;

    std::unique_ptr<AppLauncher> _launcher;
    std::unique_ptr<InfrastructureLayer> _infrastructureLayer;
    std::unique_ptr<DataLayer> _dataLayer;
    std::unique_ptr<ApplicationLayer> _applicationLayer;
    bool _isInstance = false;
    bool _allowReBegin = false;
    AppState _activeAppState = AppState::Splash;
    bool _isFinishInitStarted = false;
    bool _isFinishInitReady = false;
    bool _isTutorialResourcesReady = false;
    bool _isResourcesReady = false;
    ServiceInitDurations _serviceInitDurations;
    bool _onReset = false;
    bool _onResetLayerInitIsActive = false;
    Platform::Subscriptions _subscriptions;
    // When this launch began, for the loading-complete event's overall elapsed time.
    Platform::DateTime _launchStart;
};

}  // namespace Tessaly::Swishvale::App
