/*
 * Runs one of three countdown views at the player's ball spawn point and swaps it for the pin when
 * it ends. OnPlay resets the earlier run, moves the hidden pin and the chosen view to the spawn
 * position, subscribes to that view's end event and starts it. OnCountdownEnded then reads
 * _playing to learn which view to hide before it shows the pin. _playing and _subscriptions belong
 * together: OnPlay sets both and Unsubscribe resets both, so at most one countdown is listened to
 * at a time.
 */
#include "game/presentation/ball/animations/BallSpawnAnimationController.h"

#include "app/Config.h"
#include "game/application/GameConfig.h"
#include "game/presentation/animations/BallIndicatorAnimView.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/ball/animations/PistonsSpawnAnimationController.h"
#include "game/presentation/ball/animations/SlowMoAnimationController.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::UserType;

void PlaceAt(Platform::Behaviour* view, Platform::Vec3 world) {
    if (view != nullptr) view->Object().GetTransform().SetPosition(world);
}

}  // namespace

void BallSpawnAnimationController::SetSceneReferences(
    Platform::SceneObject* pin, BallIndicatorAnimView* ballIndicatorAnimView,
    SlowMoAnimationController* slowMoAnimationController,
    PistonsSpawnAnimationController* pistonsSpawnAnimationController) {
    _pin = pin;
    _ballIndicatorAnimView = ballIndicatorAnimView;
    _slowMoAnimationController = slowMoAnimationController;
    _pistonsSpawnAnimationController = pistonsSpawnAnimationController;
}

void BallSpawnAnimationController::SetPinActive(bool active) {
    if (_pin != nullptr) _pin->SetActive(active);
}

bool BallSpawnAnimationController::OnAllowPlay() const {
    return _ballController != nullptr && _ballController->IsPlayerBall();
}

void BallSpawnAnimationController::OnPlay() {
    if (_ballController == nullptr) return;
    // Must run before a branch below sets _playing, because it resets that field to None. It also
    // drops the listener of a countdown that was cut short, which could otherwise end the new one
    // early.
    Unsubscribe();
    // The chosen view is activated again by its Play. The pistons clip starts on activation, so an
    // object left active from an earlier run has to be switched off first.
    HideCountdowns();
    const Platform::Vec3 spawn = _ballController->BallSpawnPosition;
    const float duration = GameConfig::ValueOf(GameConfig::USERS_BALL_PREPARE_DURATION_DICTIONARY,
                                               UserType::Player, App::Config::BALL_PREPARING_DURATION);
    SetPinActive(false);
    if (_pin != nullptr) _pin->GetTransform().SetPosition(spawn);

    // The order of the branches is the priority: with both cards active, slow motion wins and the
    // pistons view stays hidden. A missing view falls through to the next candidate. If none is
    // left, _playing stays None and the pin stays hidden.
    if (GameConfig::ValueOf(GameConfig::USERS_SLOWMO_ACTIVE_DICTIONARY, UserType::Enemy, false) &&
        _slowMoAnimationController != nullptr) {
        _playing = Countdown::SlowMo;
        // Subscribed before Play, since this view raises its event only while it has handlers. It
        // is also a different event from the AnimationFinishedEvent used by the other two.
        _subscriptions.Add(_slowMoAnimationController->AnimationCompletedEvent, this,
                           &BallSpawnAnimationController::OnCountdownEnded);
        PlaceAt(_slowMoAnimationController, spawn);
        _slowMoAnimationController->Play(duration);
    } else if (GameConfig::ValueOf(GameConfig::USERS_PISTONS_ACTIVE_DICTIONARY, UserType::Player, false) &&
               _pistonsSpawnAnimationController != nullptr) {
        _playing = Countdown::Pistons;
        _subscriptions.Add(_pistonsSpawnAnimationController->AnimationFinishedEvent, this,
                           &BallSpawnAnimationController::OnCountdownEnded);
        PlaceAt(_pistonsSpawnAnimationController, spawn);
        _pistonsSpawnAnimationController->Play(duration);
    } else if (_ballIndicatorAnimView != nullptr) {
        _playing = Countdown::Indicator;
        _subscriptions.Add(_ballIndicatorAnimView->AnimationFinishedEvent, this,
                           &BallSpawnAnimationController::OnCountdownEnded);
        PlaceAt(_ballIndicatorAnimView, spawn);
        _ballIndicatorAnimView->Play(duration);
    }
}

void BallSpawnAnimationController::OnCountdownEnded(Core::KEventSender, const Core::KEventArgs&) {
    Platform::Behaviour* view = nullptr;
    switch (_playing) {
        case Countdown::SlowMo:
            view = _slowMoAnimationController;
            break;
        case Countdown::Pistons:
            view = _pistonsSpawnAnimationController;
            break;
        case Countdown::Indicator:
            view = _ballIndicatorAnimView;
            break;
        // No countdown is being tracked, so the pin is left as it is.
        case Countdown::None:
            return;
    }
    // Kept after the switch: it resets _playing, and the view to hide could not be found any more.
    Unsubscribe();
    if (view != nullptr) view->Object().SetActive(false);
    SetPinActive(true);
}

void BallSpawnAnimationController::Unsubscribe() {
    _playing = Countdown::None;
    _subscriptions.Clear();
}

// The casts give the braced list a single element type, which the loop over pointers to different
// classes needs.
void BallSpawnAnimationController::HideCountdowns() {
    for (Platform::Behaviour* view : {static_cast<Platform::Behaviour*>(_slowMoAnimationController),
                                      static_cast<Platform::Behaviour*>(_pistonsSpawnAnimationController),
                                      static_cast<Platform::Behaviour*>(_ballIndicatorAnimView)})
        if (view != nullptr) view->Object().SetActive(false);
}

}  // namespace Tessaly::Swishvale::Game
