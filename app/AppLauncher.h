#pragma once

#include <functional>

#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::App {

class AppController;

// The launch chain, from the freshly loaded init scene to the launch-ready step: the
// services and the backend start-up, the config repositories, the card tuning, the player
// repositories, the cloud mirror and its read-back, the leaderboards, the launch-time data
// and inventory processors. Each step is timed, moves the loading bar and starts the next
// one itself; the chain waits only for outside answers (backend, store, processors).
//
// A backend start-up step that failed stops the chain on the no-server view, whose retry
// runs the service container's continuation again; an outdated app stops it on the
// force-update view (the backend shows it; the continuation never runs). The two processors
// stop it on the same no-server view: the data processor when a request keeps failing, the
// inventory processor when the inventory cannot be read; the retry goes on from there.
class AppLauncher {
public:
    explicit AppLauncher(AppController& controller) : _controller(controller) {}

    // Stores the callback (the root controller's launch-ready step) and starts the chain.
    void Launch(std::function<void()> onLaunchReady);

    // The steps, in order; each starts the next.
    void Launch_ServiceContainer();
    void Launch_ConfigRepository();
    void Launch_ConfigDataConfigurator();
    void Launch_RepositoryContainer();
    void Launch_PlayFabCloudData();
    void Launch_LeaderboardDataProcessor();
    void Launch_DataProcessor();
    void Launch_InventoryProcessor();

private:
    // The service container's continuation: the backend half has ended, well or not.
    void OnServiceContainerLaunched();
    void OnCloudDataWritten(const Platform::DateTime& writeStart, bool success);
    // The processors called back; `start` is when their step began.
    void OnDataProcessed(const Platform::DateTime& start);
    void OnInventoryProcessed(const Platform::DateTime& start, bool success);

    AppController& _controller;
    std::function<void()> _onLaunchReady;
};

}  // namespace Tessaly::Swishvale::App
