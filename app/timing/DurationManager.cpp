/*
 * Counts registered entities down on a shared timer and reports those that run out. Build empties
 * the lists and takes the timer, Begin subscribes and starts it, and from then on each tick
 * subtracts the elapsed time, collects finished entities, then unregisters and reports them one by
 * one. App exit pauses the entities, app enter resumes them, and OnReBegin subtracts the time
 * away. The lists hold bare pointers, so an owner must unregister an entity before destroying it.
 */
#include "app/timing/DurationManager.h"

#include <algorithm>

#include "app/AppEnterEventArgs.h"
#include "app/AppExitEventArgs.h"
#include "app/AppStateDataRepository.h"
#include "app/IAppController.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "platform/core/Log.h"
#include "platform/time/DateTime.h"
#include "services/infrastructure/TimerService.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

using Data::DurationEntityState;
using Services::Timer::KTimer;

// Compares addresses and removes the first match only; an entity that is not in the list is no
// error.
void Erase(std::vector<Data::IDurationEntity*>& list, const Data::IDurationEntity* entity) {
    auto it = std::find(list.begin(), list.end(), entity);
    if (it != list.end()) list.erase(it);
}

}  // namespace

// --- entities ---

void DurationManager::RegisterEntity(Data::IDurationEntity& entity) {
    entity.SetDurationState(DurationEntityState::InProgress);
    _entityList.push_back(&entity);
}

void DurationManager::UnRegisterEntity(Data::IDurationEntity& entity) {
    entity.SetDurationState(DurationEntityState::Completed);
    Erase(_entityList, &entity);
    // An entity unregistered by a completion handler may be dropped by its owner before its
    // own completion is reported: it must not be reported after that.
    Erase(_completedEntityList, &entity);
}

void DurationManager::PauseEntity(Data::IDurationEntity& entity) {
    entity.SetDurationState(DurationEntityState::Paused);
}

void DurationManager::ResumeEntity(Data::IDurationEntity& entity) {
    entity.SetDurationState(DurationEntityState::InProgress);
}

void DurationManager::ResumeEntity() {
    for (Data::IDurationEntity* entity : _entityList)
        if (entity->GetDurationState() == DurationEntityState::Paused)
            entity->SetDurationState(DurationEntityState::InProgress);
}

// --- life cycle ---

void DurationManager::OnBuild() {
    // The entities belong to others: clearing drops the pointers and leaves their states and
    // durations as they were.
    _entityList.clear();
    _completedEntityList.clear();
    // Reset before the service lookup, so a missing service leaves no timer from an earlier build
    // and OnBegin can detect that.
    _timer = nullptr;
    Infrastructure::Services::TimerService* service =
        App::Need<App::ServiceSlot::Timer>("DurationManager", "OnBuild");
    if (service == nullptr) return;
    _timer = service->CreateTimer(TIMER_ID);
}

void DurationManager::OnBegin() {
    // A second Begin without an End would subscribe the tick handler twice and take the elapsed
    // time off every entity twice.
    if (_listening) return;
    _listening = true;
    if (App::IAppController* controller = App::IAppController::Instance()) {
        _subscriptions.Add(controller->OnAppEnterEvent(), this, &DurationManager::OnAppEnter);
        _subscriptions.Add(controller->OnAppExitEvent(), this, &DurationManager::OnAppExit);
    } else {
        // The clock then runs on while the app is away.
        Core::Missing("DurationManager", "OnBegin", "AppController");
    }
    if (!_timer) {
        Core::Missing("DurationManager", "OnBegin", "TimerService");
        return;
    }
    // These handlers capture a bare this while the timer is shared and can outlive the manager, so
    // OnEnd has to clear them. They are added before StartTimer so that events raised by the start
    // itself are heard.
    _subscriptions.Add(_timer->OnStart, this,
                       [this](KTimer& timer, float elapsed) { OnTimerStart(timer, elapsed); });
    _subscriptions.Add(_timer->OnTick, this,
                       [this](KTimer& timer, float elapsed) { OnTimerTick(timer, elapsed); });
    _subscriptions.Add(_timer->OnStop, this,
                       [this](KTimer& timer, float elapsed) { OnTimerStop(timer, elapsed); });
    _timer->StartTimer(TIMER_INTERVAL, TIMER_INTERVAL, true);
}

void DurationManager::OnEnd() {
    // Lists and timer stay as they are, so a later Begin can subscribe again and go on with the
    // same entities.
    if (!_listening) return;
    _subscriptions.Clear();
    _listening = false;
}

// --- the clock ---

void DurationManager::OnTimerStart(KTimer&, float) {
    Platform::Log::Info("[DurationManager] - OnTimerStart");
}

void DurationManager::OnTimerStop(KTimer&, float) {
    Platform::Log::Info("[DurationManager] - OnTimerStop");
}

void DurationManager::OnTimerTick(KTimer&, float elapsed) {
    // Finished entities are only collected here, because unregistering one would erase from the
    // list this loop is walking.
    for (Data::IDurationEntity* entity : _entityList) {
        if (entity->GetDurationState() != DurationEntityState::InProgress) continue;
        // The elapsed time is subtracted rather than a fixed second, so the result can fall below
        // zero: 0.4 left and 1.0 elapsed gives -0.6, which counts as finished.
        entity->SetDuration(entity->GetDuration() - elapsed);
        if (entity->GetDuration() <= 0.0) _completedEntityList.push_back(entity);
    }
    // Handlers may register or unregister entities, so the list is read afresh from its front on
    // each pass. An entity registered by a handler first counts down on the next tick.
    while (!_completedEntityList.empty()) {
        Data::IDurationEntity* entity = _completedEntityList.front();
        // Taken off the list before its handlers run, so the loop moves on whatever they do.
        _completedEntityList.erase(_completedEntityList.begin());
        UnRegisterEntity(*entity);
        // The id is read before the handlers run and the entity is not touched after them, so a
        // handler may let its owner destroy it.
        if (OnDurationManagerEntityCompletedEvent.HasHandlers())
            OnDurationManagerEntityCompletedEvent.Raise(
                this, DurationManagerEntityCompletedEventArgs(entity->GetId()));
    }
    if (OnDurationManagerTimerTickedEvent.HasHandlers())
        OnDurationManagerTimerTickedEvent.Raise(this, Core::KEventArgs::Empty());
}

// --- away and back ---

void DurationManager::OnAppExit(Core::KEventSender, const App::AppExitEventArgs&) {
    // Ticks that still arrive while the app is away then subtract nothing, and OnReBegin can take
    // off the whole gap without counting those seconds twice.
    for (Data::IDurationEntity* entity : _entityList) entity->SetDurationState(DurationEntityState::Paused);
}

void DurationManager::OnAppEnter(Core::KEventSender, const App::AppEnterEventArgs&) {
    ResumeEntity();
}

void DurationManager::OnReBegin() {
    Data::AppStateDataRepository* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::AppState>();
    const auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    if (collection == nullptr) {
        Platform::Log::Info("DurationManager.OnReBegin - the AppState repository is not loaded, no catch-up");
        return;
    }
    const Platform::DateTime lastOnlineTime = collection->AppStateData.LastOnlineTime;
    Platform::Log::Info("DurationManager.OnReBegin - LastOnlineTime: {0}", lastOnlineTime.ToIso8601());
    // A device clock set back since the last exit is no time away.
    const double totalSecondsPassedSinceLastOnline =
        std::max(0.0, Platform::DateTime::UtcNow().SecondsSince(lastOnlineTime));
    Platform::Log::Info("DurationManager.OnReBegin - totalSecondsPassedSinceLastOnline: {0}",
                        totalSecondsPassedSinceLastOnline);
    for (Data::IDurationEntity* entity : _entityList) {
        if (entity->GetId() == TUTORIAL_BOX_ID) continue;
        Platform::Log::Info("DurationManager.OnReBegin - EntityId: {0} - EntityDuration: {1}",
                            entity->GetId(), entity->GetDuration());
        const double duration = entity->GetDuration() - totalSecondsPassedSinceLastOnline;
        // Stops at zero and reports nothing here; the entity stays registered and the next tick
        // that counts it completes it. With 45 seconds away, 100 left becomes 55, while 30 left
        // would be -15 and becomes 0.
        entity->SetDuration(duration <= 0.0 ? 0.0 : duration);
        Platform::Log::Info("DurationManager.OnReBegin - Updated EntityDuration: {0}", entity->GetDuration());
    }
}

}  // namespace Tessaly::Swishvale::Application::Managers
