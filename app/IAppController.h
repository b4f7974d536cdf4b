#pragma once

#include <concepts>
#include <string>

#include "app/AppEnterEventArgs.h"
#include "app/AppExitEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::App {

// What the scene controller, the restart, the service container, the app-state manager, the
// services and the loading screen reach of the root controller (AppController): its enter
// and exit events, the restart, the layers' tear-down, the force-update popup, the table of
// start-up durations and the loading screen's splash notification. The root controller implements it and
// registers itself while it lives; until then callers find none, log and skip the call.
class IAppController {
public:
    virtual ~IAppController() = default;

    // Raised at the end of the enter and the exit handling.
    virtual Core::KEventHandler<AppEnterEventArgs>& OnAppEnterEvent() = 0;
    virtual Core::KEventHandler<AppExitEventArgs>& OnAppExitEvent() = 0;
    // The enter and the exit handling (the advert manager runs them around its adverts).
    virtual void EnterApp(bool onAdShowing) = 0;
    virtual void ExitApp(bool isQuit) = 0;
    // Starts a restart of the whole app through the reset scene.
    virtual void ResetApp() = 0;
    // Tears the layers down (application, data, infrastructure); called by the restart.
    virtual void DeInitLayers() = 0;
    // Shows the force-update popup; the backend reports the app too old.
    virtual void InitializeForceUpdate() = 0;
    // Records the seconds a named start-up step took (a name recorded again keeps the later
    // value); the table goes out with the loading-complete analytics event.
    virtual void AddServiceInitDuration(const std::string& serviceName, double duration) = 0;
    // Seconds from a UTC time stamp to now.
    virtual double CalculateElapsedTime(const Platform::DateTime& initTime) = 0;
    // The loading screen's opening animation has ended.
    virtual void SplashAnimationCompleted() = 0;
    // A restart is under way: the player repositories are not saved meanwhile.
    virtual bool OnReset() const = 0;

    // The live root controller, or nullptr.
    static IAppController* Instance();
    template <typename T>
    requires std::derived_from<T, Platform::Trackable> && std::derived_from<T, IAppController>
    static void Register(T* controller) { SetInstance(Platform::Weak<IAppController>(controller)); }
    // Does nothing unless `controller` is the one registered.
    static void Unregister(const IAppController* controller);

private:
    static void SetInstance(Platform::Weak<IAppController> controller);
};

}  // namespace Tessaly::Swishvale::App
