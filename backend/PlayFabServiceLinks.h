#pragma once

#include <string>

#include "backend/PlayFabServiceRetryEventData.h"
#include "platform/core/Lifetime.h"
#include "platform/time/DateTime.h"

// What the backend service reports to during the launch, as seams: the service container,
// the app controller, the loading screen and analytics each implement theirs, and the wiring
// plugs them in as weak references. A seam that is not set (or whose object is gone) is
// skipped with one info line naming it.
namespace Tessaly::Swishvale::Backend {

// The service container's side of the launch.
class IPlayFabServiceContainer {
public:
    virtual ~IPlayFabServiceContainer() = default;
    // The backend half of the launch ended: all four steps done, or one failed (see the
    // service's start-up flags). Called from inside the step's result; the container must
    // not start a step again from here (a refused step would come straight back): retries
    // come from the no-server view, on a later frame.
    virtual void OnPlayFabServiceReady() = 0;
    // The app is older than the published minimum: show the force-update popup.
    virtual void InitializeForceUpdate() = 0;
};

// The app controller's table of start-up durations.
class IPlayFabAppController {
public:
    virtual ~IPlayFabAppController() = default;
    virtual void AddServiceInitDuration(const std::string& stepName, double seconds) = 0;
    // Seconds from a UTC time stamp to now.
    virtual double CalculateElapsedTime(const Platform::DateTime& utcTimeStamp) = 0;
};

// The loading screen: the progress bar and the player-id text.
class IPlayFabLoadingView {
public:
    virtual ~IPlayFabLoadingView() = default;
    // Progress from 0 to 1.
    virtual void SetLoadingProcessInfo(float progress) = 0;
    // Shows "ID: " and the stored PlayFab id, or hides the text when none is stored.
    virtual void InitPlayFabIdText() = 0;
};

// The analytics module's backend event.
class IPlayFabServiceAnalytics {
public:
    virtual ~IPlayFabServiceAnalytics() = default;
    virtual void PlayFabServiceRetry(const PlayFabServiceRetryEventData& data) = 0;
};

struct PlayFabServiceLinks {
    Platform::Weak<IPlayFabServiceContainer> Container;
    Platform::Weak<IPlayFabAppController> AppController;
    Platform::Weak<IPlayFabLoadingView> LoadingView;
    Platform::Weak<IPlayFabServiceAnalytics> Analytics;
};

}  // namespace Tessaly::Swishvale::Backend
