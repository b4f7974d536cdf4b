/*
 * Holds one process-wide set of links behind static accessors, so the code that plugs in a timer
 * service source or raises an app event and the code that uses it share the same objects.
 */
#include "framework/timing/DurationManagerLinks.h"

#include <utility>

namespace Tessaly::Swishvale::Application::Managers {
namespace {

struct Links {
    DurationManagerLinks::TimerServiceSource timerService;
    Platform::Event<> onAppEnter;
    Platform::Event<> onAppExit;
};

// Built on the first call, so static initialisers can use it too.
Links& Shared() {
    static Links links;
    return links;
}

}  // namespace

void DurationManagerLinks::SetTimerServiceSource(TimerServiceSource source) {
    Shared().timerService = std::move(source);
}

const DurationManagerLinks::TimerServiceSource& DurationManagerLinks::TimerService() {
    return Shared().timerService;
}

Platform::Event<>& DurationManagerLinks::OnAppEnterEvent() {
    return Shared().onAppEnter;
}

Platform::Event<>& DurationManagerLinks::OnAppExitEvent() {
    return Shared().onAppExit;
}

// Clears the events in place, so references handed out earlier stay valid.
void DurationManagerLinks::Reset() {
    Shared().timerService = nullptr;
    Shared().onAppEnter.Clear();
    Shared().onAppExit.Clear();
}

}  // namespace Tessaly::Swishvale::Application::Managers
