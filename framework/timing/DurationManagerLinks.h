#pragma once

#include <functional>

#include "platform/core/Event.h"

namespace Tessaly::Services::Timer {
class KTimerService;
}

namespace Tessaly::Swishvale::Application::Managers {

// What the duration clock needs of parts that are not built yet, plugged in by their
// owners: the service container's timer service, and the app controller's enter and exit
// events (raised at the end of the app controller's enter and exit handling). While the
// timer service is missing the clock logs one info line and has no timer.
class DurationManagerLinks {
public:
    DurationManagerLinks() = delete;

    using TimerServiceSource = std::function<Services::Timer::KTimerService*()>;

    static void SetTimerServiceSource(TimerServiceSource source);
    static const TimerServiceSource& TimerService();

    // The app came back to the foreground (after the managers' re-begin was started).
    static Platform::Event<>& OnAppEnterEvent();
    // The app was left: paused or quitting (after the last online time was stored).
    static Platform::Event<>& OnAppExitEvent();

    // Empty links and no subscribers (tests).
    static void Reset();
};

}  // namespace Tessaly::Swishvale::Application::Managers
