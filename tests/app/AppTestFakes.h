#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/IAppController.h"
#include "app/IAppManagerContainer.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::App::Testing {

// A shared record of the calls the fakes below receive, in order.
struct CallLog {
    std::vector<std::string> calls;
};

// A service of a slot's own type (TService) whose hooks only write "<Step> <name>" into a
// call log, in place of the service's own: walks and tear-downs can be watched with the
// slot's type kept.
template <typename TService>
class RecordingService : public TService {
public:
    RecordingService(CallLog& log, std::string name) : _log(log), _name(std::move(name)) {}

protected:
    void OnBuild() override { Note("Build"); }
    void OnBegin() override { Note("Begin"); }
    void OnReBegin() override { Note("ReBegin"); }
    void OnEnd() override { Note("End"); }

    void Note(const char* step) { _log.calls.push_back(std::string(step) + " " + _name); }
    CallLog& _log;
    std::string _name;
};

// The root controller as the app's parts see it: records the restart and the tear-down and
// raises its events when a test says so.
class FakeAppController : public Platform::Trackable, public IAppController {
public:
    explicit FakeAppController(CallLog* log = nullptr) : _log(log) { IAppController::Register(this); }
    ~FakeAppController() override { IAppController::Unregister(this); }

    Core::KEventHandler<AppEnterEventArgs>& OnAppEnterEvent() override { return enter; }
    Core::KEventHandler<AppExitEventArgs>& OnAppExitEvent() override { return exit; }
    void EnterApp(bool onAdShowing) override {
        Record(onAdShowing ? "AppController.EnterApp(ad)" : "AppController.EnterApp");
    }
    void ExitApp(bool isQuit) override {
        Record(isQuit ? "AppController.ExitApp(quit)" : "AppController.ExitApp");
    }
    void ResetApp() override {
        ++resets;
        Record("AppController.ResetApp");
    }
    void DeInitLayers() override {
        Record("AppController.DeInitLayers");
        if (onDeInitLayers) onDeInitLayers();
    }
    void InitializeForceUpdate() override {
        ++forceUpdates;
        Record("AppController.InitializeForceUpdate");
    }

    void AddServiceInitDuration(const std::string& serviceName, double duration) override {
        durations.emplace_back(serviceName, duration);
    }
    double CalculateElapsedTime(const Platform::DateTime&) override { return 0.0; }
    void SplashAnimationCompleted() override { ++splashes; }
    bool OnReset() const override { return onReset ? onReset() : false; }

    Core::KEventHandler<AppEnterEventArgs> enter;
    Core::KEventHandler<AppExitEventArgs> exit;
    std::function<void()> onDeInitLayers;
    std::function<bool()> onReset;
    int resets = 0;
    int forceUpdates = 0;
    int splashes = 0;
    std::vector<std::pair<std::string, double>> durations;

private:
    void Record(const char* call) {
        if (_log) _log->calls.emplace_back(call);
    }
    CallLog* _log;
};

class FakeAppManagerContainer : public Platform::Trackable, public IAppManagerContainer {
public:
    explicit FakeAppManagerContainer(CallLog* log) : _log(log) { IAppManagerContainer::Register(this); }
    ~FakeAppManagerContainer() override { IAppManagerContainer::Unregister(this); }

    void Init() override { _log->calls.emplace_back("AppManagerContainer.Init"); }
    void ReBegin() override { _log->calls.emplace_back("AppManagerContainer.ReBegin"); }
    void DeInit() override { _log->calls.emplace_back("AppManagerContainer.DeInit"); }

private:
    CallLog* _log;
};

}  // namespace Tessaly::Swishvale::App::Testing
