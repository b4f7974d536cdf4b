#pragma once

#include "app/AppConfig.h"
#include "app/AppEnterEventArgs.h"
#include "app/AppExitEventArgs.h"
#include "framework/core/KAppController.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Debug {

// The login test scene's root object, in place of the game's app controller: it keeps the
// build's configuration, sets the frame settings, and makes and builds the services (no
// launch: the scene's buttons drive the login steps one at a time). The first one made is
// kept across scene loads; a later copy destroys its own object.
class TestLoginAppController : public Core::App::KAppController<App::AppConfig> {
public:
    static constexpr int VSYNC_COUNT = 0;
    static constexpr int TARGET_FRAME_RATE = 60;

    // The live controller, or nullptr.
    static TestLoginAppController* Instance() { return _instance.Get(); }

    Core::KEventHandler<App::AppEnterEventArgs> OnAppEnterEvent;
    Core::KEventHandler<App::AppExitEventArgs> OnAppExitEvent;

    // "[TestLoginAppController]: EnterApp", then OnAppEnterEvent.
    void EnterApp();
    // "[TestLoginAppController]: ExitApp (isQuit: True|False)", then OnAppExitEvent.
    void ExitApp(bool isQuit);

protected:
    void OnCreate() override;
    void OnStart() override { Init(); }
    // Frame settings, the debug panel when the build has it, then the services.
    void OnInit() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { ExitApp(true); }

private:
    static inline Platform::Weak<TestLoginAppController> _instance;
};

}  // namespace Tessaly::Swishvale::Debug
