/*
 * Starts the login test scene's app side and turns pause, resume and quit into enter and exit
 * events. OnInit applies the frame settings first, then starts the debug panel if the
 * configuration asks for it, and builds the services last. Pausing and quitting share ExitApp, and
 * its flag tells listeners which of the two happened.
 */
#include "debug/login/TestLoginAppController.h"

#include "app/ServiceContainer.h"
#include "debug/SROptions.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/core/KSceneSingleton.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"

namespace Tessaly::Swishvale::Debug {
namespace {

constexpr const char* OWNER = "TestLoginAppController";

}  // namespace

void TestLoginAppController::OnCreate() {
    Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::KeptAcrossLoads);
}

void TestLoginAppController::OnInit() {
    Platform::Device::SetVSyncCount(VSYNC_COUNT);
    Platform::Device::SetTargetFrameRate(TARGET_FRAME_RATE);
    if (AppConfig().SRDebugEnable) SROptions::StartDebugPanel();
    if (App::ServiceContainer* services = App::ServiceContainer::Instance())
        services->Init();
    else
        Core::Missing(OWNER, "OnInit", "ServiceContainer");
}

void TestLoginAppController::OnAppPause(bool paused) {
    // Resuming arrives here as false and raises the enter event; a pause is reported as an exit
    // with isQuit false, since the app may come back.
    if (paused)
        ExitApp(false);
    else
        EnterApp();
}

void TestLoginAppController::EnterApp() {
    Platform::Log::Info("[{0}]: EnterApp", OWNER);
    Extensions::KExtensions::Raise(OnAppEnterEvent, this, App::AppEnterEventArgs());
}

void TestLoginAppController::ExitApp(bool isQuit) {
    Platform::Log::Info("[{0}]: ExitApp (isQuit: {1})", OWNER, isQuit ? "True" : "False");
    Extensions::KExtensions::Raise(OnAppExitEvent, this, App::AppExitEventArgs(isQuit));
}

}  // namespace Tessaly::Swishvale::Debug
