#include "app/AppLauncher.h"

#include <utility>

#include "app/AppController.h"
#include "app/AppControllerLinks.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/IPlayFabStartUp.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "app/configurator/ConfigDataConfigurator.h"
#include "backend/PlayFabService.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::App {
namespace {

Backend::PlayFabService* PlayFab() {
    ServiceContainer* services = ServiceContainer::Instance();
    return services ? services->Get<ServiceSlot::PlayFab>() : nullptr;
}

// The launcher of the live controller, for callbacks that may outlive this launch.
AppLauncher* LiveLauncher(const Platform::Weak<AppController>& controller) {
    AppController* live = controller.Get();
    return live ? live->Launcher() : nullptr;
}

}  // namespace

void AppLauncher::Launch(std::function<void()> onLaunchReady) {
    _onLaunchReady = std::move(onLaunchReady);
    Launch_ServiceContainer();
}

void AppLauncher::Launch_ServiceContainer() {
    ServiceContainer* services = ServiceContainer::Instance();
    if (services == nullptr) {
        Core::Missing("AppController", "AppLauncher.Launch_ServiceContainer", "ServiceContainer");
        OnServiceContainerLaunched();
        return;
    }
    Platform::Weak<AppController> controller(&_controller);
    services->Launch([controller] {
        if (AppLauncher* launcher = LiveLauncher(controller)) launcher->OnServiceContainerLaunched();
    });
}

void AppLauncher::OnServiceContainerLaunched() {
    if (!IPlayFabStartUp::AreStartUpStepsDone()) {
        _controller.ShowNoServerConnectionView();
        Platform::Log::Info("AppController.AppLauncher.Launch_ServiceContainer Fail");
        return;
    }
    Launch_ConfigRepository();
    Launch_ConfigDataConfigurator();
    Launch_RepositoryContainer();
    Launch_PlayFabCloudData();
}

void AppLauncher::Launch_ConfigRepository() {
    const Platform::DateTime start = Platform::DateTime::UtcNow();
    ConfigRepositoryContainer::Instance().Launch();
    _controller.AddServiceInitDuration("ConfigRepositoryInitializer",
                                       _controller.CalculateElapsedTime(start));
    _controller.SetLoadingProcessInfo(0.65f);
}

void AppLauncher::Launch_ConfigDataConfigurator() {
    const Platform::DateTime start = Platform::DateTime::UtcNow();
    if (ConfigDataConfigurator* configurator = ConfigDataConfigurator::Instance())
        configurator->Init();
    else
        Core::Missing("AppController", "AppLauncher.Launch_ConfigDataConfigurator", "ConfigDataConfigurator");
    _controller.AddServiceInitDuration("ConfigDataConfiguratorInitializer",
                                       _controller.CalculateElapsedTime(start));
    _controller.SetLoadingProcessInfo(0.7f);
}

void AppLauncher::Launch_RepositoryContainer() {
    const Platform::DateTime start = Platform::DateTime::UtcNow();
    // The chain goes on whether or not every repository loaded.
    RepositoryContainer::Instance().Launch();
    _controller.AddServiceInitDuration("RepositoryContainerInitializer",
                                       _controller.CalculateElapsedTime(start));
    _controller.SetLoadingProcessInfo(0.75f);
}

void AppLauncher::Launch_PlayFabCloudData() {
    const Platform::DateTime start = Platform::DateTime::UtcNow();
    Backend::PlayFabService* playFab = PlayFab();
    if (playFab == nullptr) {
        // As a failed write: no read-back, the chain goes on.
        Core::Missing("AppController", "AppLauncher.Launch_PlayFabCloudData", "PlayFabService");
        OnCloudDataWritten(start, false);
        return;
    }
    Platform::Weak<AppController> controller(&_controller);
    playFab->WriteCloudDataAll([controller, start](bool success) {
        if (AppLauncher* launcher = LiveLauncher(controller)) launcher->OnCloudDataWritten(start, success);
    });
}

void AppLauncher::OnCloudDataWritten(const Platform::DateTime& writeStart, bool success) {
    _controller.AddServiceInitDuration("PlayFabCloudDataWriteInitializer",
                                       _controller.CalculateElapsedTime(writeStart));
    Backend::PlayFabService* playFab = PlayFab();
    if (!success || playFab == nullptr) {
        Launch_LeaderboardDataProcessor();
        return;
    }
    const Platform::DateTime readStart = Platform::DateTime::UtcNow();
    Platform::Weak<AppController> controller(&_controller);
    playFab->ReadCloudDataAll([controller, readStart](bool) {
        AppController* live = controller.Get();
        if (live == nullptr) return;
        live->AddServiceInitDuration("PlayFabCloudDataReadInitializer",
                                     live->CalculateElapsedTime(readStart));
        live->Launcher()->Launch_LeaderboardDataProcessor();
    });
}

void AppLauncher::Launch_LeaderboardDataProcessor() {
    // The leaderboard data processor comes with the leaderboards; without it the chain goes
    // on as after its answer.
    Core::Missing("AppController", "AppLauncher.Launch_LeaderboardDataProcessor", "LeaderboardDataProcessor");
    AppAnalytics::CardBalance();
    Launch_DataProcessor();
}

void AppLauncher::Launch_DataProcessor() {
    // The launch-time data processor comes with the backend's launch processors; without it
    // there is nothing to process and the chain goes on as after its call back. No duration
    // is recorded for a step that did not run.
    Core::Missing("AppController", "AppLauncher.Launch_DataProcessor", "DataProcessor");
    _controller.SetLoadingProcessInfo(0.85f);
    Launch_InventoryProcessor();
}

void AppLauncher::Launch_InventoryProcessor() {
    // Likewise the inventory processor: nothing to process, no duration, the chain goes on.
    Core::Missing("AppController", "AppLauncher.Launch_InventoryProcessor", "InventoryProcessor");
    _controller.SetLoadingProcessInfo(0.9f);
    if (_onLaunchReady) _onLaunchReady();
}

}  // namespace Tessaly::Swishvale::App
