/*
 * Shows a hint over the player's hoop for a limited time in early matches and hides it when a
 * service timer ends. OnAllowPlay checks the hoop, the match count and the timer service; OnPlay
 * then creates the timer, shows the content and starts the count. The timer's end calls Stop,
 * whose OnStop hides the content and releases the timer, the same way as a stop by the hoop. The
 * timer field is set only between OnPlay and OnStop, which lets OnDestroy tell whether anything is
 * left to release.
 */
#include "game/presentation/hoop/animations/HoopSideAnimationController.h"

#include <fmt/format.h>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "common/TutorialPartId.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "lobby/application/StatsManager.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "services/infrastructure/TimerService.h"
#include "app/TutorialHelper.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;

constexpr const char* OWNER = "HoopSideAnimationController";

// Gives nullptr when there is no service container. OnStop then still stops its timer and lets go
// of it, and skips only the removal from the service.
Tessaly::Services::Timer::KTimerService* Timers() {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    return services != nullptr ? services->Get<App::ServiceSlot::Timer>() : nullptr;
}

}  // namespace

std::string HoopSideAnimationController::TimerId(Common::HoopSide side) {
    return fmt::format("{0}_{1}", CLASS_NAME, Platform::EnumName(side));
}

void HoopSideAnimationController::SetSceneReferences(Platform::SpriteRenderer* srShootHere,
                                                     Platform::SceneObject* content) {
    _srShootHere = srShootHere;
    _content = content;
}

bool HoopSideAnimationController::OnAllowPlay() {
    if (!IsPlayerHoop()) return false;
    auto* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, "OnAllowPlay");
    if (stats == nullptr) return false;
    // With a threshold of 3, for example, totals of 0, 1 and 2 allow the hint and a total of 3
    // refuses it.
    if (stats->Stats().CareerData.TotalMatchCount >= Config::HOOP_SIDE_ANIMATION_MATCH_COUNT_THRESHOLD)
        return false;
    // Without a timer the hint could never end: it is not shown at all.
    if (App::Need<App::ServiceSlot::Timer>(OWNER, "OnAllowPlay") == nullptr) return false;
    return true;
}

void HoopSideAnimationController::OnPlay() {
    const Common::HoopSide side = HoopSide();
    if (Platform::SpriteRenderer* sprite = _srShootHere.Get())
        sprite->SetFlipX(side == Common::HoopSide::Right);
    Tessaly::Services::Timer::KTimerService* timers = Timers();
    if (timers == nullptr) return;  // refused by OnAllowPlay
    // Keeps a single subscription when one play follows another without a stop between them, so
    // one timer end is handled once.
    _subscriptions.Clear();
    _timer = timers->CreateTimer(TimerId(side));
    // Subscribed before the timer starts, so its end cannot be missed.
    _subscriptions.Add(_timer->OnStop, this, &HoopSideAnimationController::OnTimerStop);
    SetContentActive(true);
    using Tutorial = Application::Helpers::TutorialHelper;
    // The duration is chosen at each play, so completing the tutorial part during a hint affects
    // only the next one.
    const float duration = Tutorial::IsPartCompleted(Common::TutorialPartId::Box, OWNER)
                               ? Config::HOOP_SIDE_ANIMATION_DURATION
                               : Config::HOOP_SIDE_ANIMATION_DURATION_ON_TUTORIAL_MATCH;
    _timer->StartTimer(TIMER_INTERVAL, duration, false);
}

void HoopSideAnimationController::OnTimerStop(Tessaly::Services::Timer::KTimer&, float) {
    Stop();
}

void HoopSideAnimationController::OnStop() {
    SetContentActive(false);
    // No timer means the hint never started or has already been stopped, so a repeated stop only
    // hides the content again.
    if (!_timer) return;
    // Keep the timer alive through the calls below: the service's list may hold the last share.
    std::shared_ptr<Tessaly::Services::Timer::KTimer> timer = _timer;
    timer->StopTimer(false);
    _subscriptions.Clear();
    if (Tessaly::Services::Timer::KTimerService* timers = Timers()) timers->ClearTimer(timer->Id(), false);
    _timer.reset();
}

void HoopSideAnimationController::OnDestroy() {
    // A timer still running would call back into a destroyed component. OnStop is called directly
    // because the playing mark no longer matters here.
    if (_timer) OnStop();
}

void HoopSideAnimationController::SetContentActive(bool active) {
    if (Platform::SceneObject* content = _content.Get()) content->SetActive(active);
}

}  // namespace Tessaly::Swishvale::Game
