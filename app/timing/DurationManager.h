#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "app/timing/DurationManagerEntityCompletedEventArgs.h"
#include "framework/timing/IDurationEntity.h"
#include "platform/core/Event.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Services::Timer {
class KTimer;
}
namespace Tessaly::Swishvale::App {
struct AppEnterEventArgs;
struct AppExitEventArgs;
}  // namespace Tessaly::Swishvale::App

namespace Tessaly::Swishvale::Application::Managers {

// The one-second clock of the meta-game, `Duration` of the app manager container. Once a
// second it counts down the registered timed entities (the box slots' boxes, the
// tutorial's box), reports each that reached zero, then raises its tick, which many
// countdown displays use as their clock. While the app is away every entity is paused; on
// return they resume and, at the end of that frame (the managers' re-begin), lose the time
// spent away.
//
// The clock is the service container's timer service's timer "DurationManager", started
// endless (interval 1, target 1, reset on). Ending the manager leaves that timer running; a manager built
// later takes the same timer and only listens to it.
//
// The time away comes from the device's UTC clock and the last online time of the app-state
// data. A clock set back since the last exit would give a negative time away and lengthen
// every countdown; it counts as no time away instead.
class DurationManager : public Core::Managers::KManager {
public:
    // Tick period and target of the clock, in seconds.
    static constexpr float TIMER_INTERVAL = 1.0f;
    // The timer's id: the manager's class name.
    static constexpr const char* TIMER_ID = "DurationManager";

    // Once per tick, after that tick's completions. Raised directly (silent without listeners).
    Core::KEventHandler<> OnDurationManagerTimerTickedEvent;
    // Once per entity that reached zero, with its id, in registration order.
    Core::KEventHandler<DurationManagerEntityCompletedEventArgs> OnDurationManagerEntityCompletedEvent;

    // InProgress, and appended (registering twice counts the entity down twice a tick).
    void RegisterEntity(Data::IDurationEntity& entity);
    // Completed, and its first occurrence removed.
    void UnRegisterEntity(Data::IDurationEntity& entity);
    // Paused: kept in the list, skipped by the ticks.
    void PauseEntity(Data::IDurationEntity& entity);
    // InProgress.
    void ResumeEntity(Data::IDurationEntity& entity);
    // Every Paused entity of the list back to InProgress.
    void ResumeEntity();

    // Registered entities, in registration order.
    const std::vector<Data::IDurationEntity*>& EntityList() const { return _entityList; }
    // The entity is in the list (counting, paused or waiting for its completion to be reported).
    bool IsRegistered(const Data::IDurationEntity& entity) const {
        return std::find(_entityList.begin(), _entityList.end(), &entity) != _entityList.end();
    }
    // The clock; nothing while the timer service is missing.
    const std::shared_ptr<Services::Timer::KTimer>& Timer() const { return _timer; }

    // Handlers of the root controller's events: the exit pauses every entity, the enter
    // resumes the paused ones.
    void OnAppEnter(Core::KEventSender sender, const App::AppEnterEventArgs& e);
    void OnAppExit(Core::KEventSender sender, const App::AppExitEventArgs& e);

protected:
    // Build: empty lists, the timer taken. Begin: listens to the root controller's enter and
    // exit and to the timer, then starts it. ReBegin: the catch-up. End: stops listening.
    // A missing service container, timer service or root controller is logged once per step
    // and that part is skipped.
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override;
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override;

private:
    // The tutorial gate's fixed id of the tutorial box, which counts down only while the app
    // is in the foreground.
    static constexpr const char* TUTORIAL_BOX_ID = "tutorial_box";

    void OnTimerStart(Services::Timer::KTimer& timer, float elapsed);
    void OnTimerTick(Services::Timer::KTimer& timer, float elapsed);
    void OnTimerStop(Services::Timer::KTimer& timer, float elapsed);

    std::vector<Data::IDurationEntity*> _entityList;
    std::vector<Data::IDurationEntity*> _completedEntityList;
    std::shared_ptr<Services::Timer::KTimer> _timer;
    // Begin's handlers on the root controller's enter and exit events and on the clock's timer.
    Platform::Subscriptions _subscriptions;
    bool _listening = false;
};

}  // namespace Tessaly::Swishvale::Application::Managers
