/*
 * Runs the launch as a chain of steps in which each one starts the next, either by a direct call
 * or from a callback. The config, tuning and repository steps run straight through in one call;
 * from the cloud write on, the chain moves when an outside answer arrives. Callbacks keep a weak
 * handle to the controller and look the launcher up again when they fire, so a late answer does
 * nothing once the controller is gone. The stored launch-ready callback also marks that the launch
 * is still under way, since it is emptied as it is run.
 */
#include "app/AppLauncher.h"

#include <utility>

#include "app/AppController.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/IPlayFabStartUp.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "app/configurator/ConfigDataConfigurator.h"
#include "backend/PlayFabService.h"
#include "backend/processors/DataProcessor.h"
#include "backend/processors/InventoryProcessor.h"
#include "events/application/LeaderboardDataProcessor.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::App {
namespace {

// The launcher of the live controller, for callbacks that may outlive this launch.
AppLauncher* LiveLauncher(const Platform::Weak<AppController>& controller) {
    AppController* live = controller.Get();
    // A dead controller and one without a launcher both give nullptr, so a callback needs a single
    // check.
    return live ? live->Launcher() : nullptr;
}

}  // namespace

void AppLauncher::Launch(std::function<void()> onLaunchReady) {
    // Stored before the first step because a step may answer at once: without a service container
    // the continuation already runs inside this call.
    _onLaunchReady = std::move(onLaunchReady);
    Launch_ServiceContainer();
}

void AppLauncher::Launch_ServiceContainer() {
    ServiceContainer* services = ServiceContainer::Instance();
    if (services == nullptr) {
        Core::Missing("AppController", "AppLauncher.Launch_ServiceContainer", "ServiceContainer");
        // The continuation still runs, so the start-up check there decides whether the launch goes
        // on.
        OnServiceContainerLaunched();
        return;
    }
    Platform::Weak<AppController> controller(&_controller);
    services->Launch([controller] {
        if (AppLauncher* launcher = LiveLauncher(controller)) launcher->OnServiceContainerLaunched();
    });
}

void AppLauncher::OnServiceContainerLaunched() {
    // The continuation gets no result, so the outcome is asked for here. Returning keeps the
    // stored callback, and a later run of this method can still carry the launch to its end.
    if (!IPlayFabStartUp::AreStartUpStepsDone()) {
        _controller.ShowNoServerConnectionView();
        Platform::Log::Info("AppController.AppLauncher.Launch_ServiceContainer Fail");
        return;
    }
    // The first three calls finish before the next begins, which fixes their order; the fourth
    // starts the cloud write, whose answer drives the rest.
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
    // The progress values must keep rising along the chain: 0.65 here, then 0.7, 0.75, 0.85 and
    // 0.9. The cloud and leaderboard steps set none.
    _controller.SetLoadingProcessInfo(0.65f);
}

void AppLauncher::Launch_ConfigDataConfigurator() {
    const Platform::DateTime start = Platform::DateTime::UtcNow();
    // A missing configurator is only logged. The step is still timed and the progress still moves,
    // so the chain does not stall here.
    if (ConfigDataConfigurator* configurator = ConfigDataConfigurator::Instance()) {
        // A developer build tunes the cards from the title data's values.
        if (_controller.AppConfig().SRDebugEnable) configurator->TakeCardAssetsFromTitleData();
        configurator->Init();
    } else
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
    Backend::PlayFabService* playFab =
        Need<ServiceSlot::PlayFab>("AppController", "AppLauncher.Launch_PlayFabCloudData");
    if (playFab == nullptr) {
        // As a failed write: no read-back, the chain goes on.
        OnCloudDataWritten(start, false);
        return;
    }
    Platform::Weak<AppController> controller(&_controller);
    // The start time is captured by value, so the recorded duration covers the whole wait for the
    // answer and not just this call.
    playFab->WriteCloudDataAll([controller, start](bool success) {
        if (AppLauncher* launcher = LiveLauncher(controller)) launcher->OnCloudDataWritten(start, success);
    });
}

// Entered after a good write, a failed one, or none at all for want of the service; a duration is
// recorded in each case.
void AppLauncher::OnCloudDataWritten(const Platform::DateTime& writeStart, bool success) {
    _controller.AddServiceInitDuration("PlayFabCloudDataWriteInitializer",
                                       _controller.CalculateElapsedTime(writeStart));
    // Looked up again, as the service may have gone while the write was pending. Only a successful
    // write is read back; otherwise the leaderboard step follows directly.
    Backend::PlayFabService* playFab = ServiceContainer::Find<ServiceSlot::PlayFab>();
    if (!success || playFab == nullptr) {
        Launch_LeaderboardDataProcessor();
        return;
    }
    const Platform::DateTime readStart = Platform::DateTime::UtcNow();
    Platform::Weak<AppController> controller(&_controller);
    // The read's result is ignored on purpose of flow: a failed read leads to the leaderboard step
    // just as a good one does.
    playFab->ReadCloudDataAll([controller, readStart](bool) {
        AppController* live = controller.Get();
        if (live == nullptr) return;
        live->AddServiceInitDuration("PlayFabCloudDataReadInitializer",
                                     live->CalculateElapsedTime(readStart));
        live->Launcher()->Launch_LeaderboardDataProcessor();
    });
}

void AppLauncher::Launch_LeaderboardDataProcessor() {
    Platform::Weak<AppController> controller(&_controller);
    Application::LeaderboardDataProcessor::Instance().Launch([controller] {
        AppLauncher* launcher = LiveLauncher(controller);
        if (launcher == nullptr) return;
        launcher->Launch_DataProcessor();
    });
    // The card balance goes as the leaderboard step returns, beside its reads.
    _controller.SendCardBalance();
}

void AppLauncher::Launch_DataProcessor() {
    const Platform::DateTime start = Platform::DateTime::UtcNow();
    Platform::Weak<AppController> controller(&_controller);
    // Exactly one of these callbacks moves the chain on. The second only shows the view, and the
    // inventory step waits until the first is called.
    Backend::DataProcessor::Instance().Launch(
        [controller, start] {
            if (AppLauncher* launcher = LiveLauncher(controller)) launcher->OnDataProcessed(start);
        },
        // An entry whose re-sends ran out: the view's retry reaches the processor through
        // the service container.
        [controller] {
            if (AppController* live = controller.Get()) live->ShowNoServerConnectionView();
        });
}

void AppLauncher::OnDataProcessed(const Platform::DateTime& start) {
    _controller.AddServiceInitDuration("DataProcessorInitializer", _controller.CalculateElapsedTime(start));
    _controller.SetLoadingProcessInfo(0.85f);
    Launch_InventoryProcessor();
}

void AppLauncher::Launch_InventoryProcessor() {
    const Platform::DateTime start = Platform::DateTime::UtcNow();
    Platform::Weak<AppController> controller(&_controller);
    // This callback can fire more than once with the same start time. A failed read after 4
    // seconds and a good one after 9 report 4 and then 9 under the same step name.
    Backend::InventoryProcessor::Instance().Launch([controller, start](bool success) {
        if (AppLauncher* launcher = LiveLauncher(controller)) launcher->OnInventoryProcessed(start, success);
    });
}

void AppLauncher::OnInventoryProcessed(const Platform::DateTime& start, bool success) {
    // The processor calls back on every inventory read until it is de-initialised; once the
    // launch went on, a later read is no step of it.
    if (!_onLaunchReady) return;
    _controller.AddServiceInitDuration("InventoryProcessorInitializer",
                                       _controller.CalculateElapsedTime(start));
    // A failure leaves the stored callback in place, so a later successful read passes the check
    // above and completes the launch.
    if (!success) {
        // The view's retry asks the inventory processor again.
        _controller.ShowNoServerConnectionView();
        return;
    }
    _controller.SetLoadingProcessInfo(0.9f);
    // The member is emptied before the callback runs, so the launch-ready step runs once even if
    // another inventory answer arrives during it.
    std::exchange(_onLaunchReady, nullptr)();
}

}  // namespace Tessaly::Swishvale::App
