/*
 * Turns match events into animations by showing and hiding prebuilt views. Init prepares the child
 * controllers and subscribes; after that round, turn and ball events start the views, and each
 * view's finished event hides it or leads to the next step. A match end goes straight to the win
 * or lose banner, or, after a buzzer beater, through a delayed call and perhaps the graffiti
 * first. Two flags reset by Init keep the result to one banner and one finished event per match.
 * DeInit undoes the subscriptions and cancels the delayed call.
 */
#include "game/presentation/animations/GameAnimationController.h"

#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KMissing.h"
#include "framework/core/KSceneSingleton.h"
#include "game/application/managers/GameStateManager.h"
#include "game/application/modules/GameBallModule.h"
#include "game/application/modules/GameStatsModule.h"
#include "game/presentation/animations/ExtraTimeAnimView.h"
#include "game/presentation/animations/PointIndicatorAnimationController.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "ui/views/AnimViewController.h"
#include "ui/views/HandAnimationController.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::UserType;
using UI::Views::AnimViewController;

constexpr const char* OWNER = "GameAnimationController";
constexpr const char* YOU_WIN_CLIP = "GameYouWin_SfxAudioData";
constexpr const char* YOU_LOSE_CLIP = "GameYouLose_SfxAudioData";

// Accepts a null view and does nothing, so callers report an unset reference themselves if it
// matters.
void SetViewActive(AnimViewController* view, bool active) {
    if (view != nullptr) view->Object().SetActive(active);
}

}  // namespace

void GameAnimationController::OnCreate() {
    // The result is kept because Init and OnDestroy both have to know whether this object holds
    // the scene's claim.
    _isInstance = Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::ItsScene);
}

void GameAnimationController::OnDestroy() {
    // An object without the claim never got through Init, so it has nothing to undo.
    if (!_isInstance) return;
    if (_isInitialized) DeInit();
}

void GameAnimationController::SetSceneReferences(const SceneReferences& references) {
    _references = references;
}

void GameAnimationController::Init() {
    // A copy that lost the claim to the scene's controller stays out of the match.
    if (!_isInstance) return;
    // A second Init, for example for another match in the same scene, first cancels a waiting
    // result of the old match, which would otherwise show its banner in the new one.
    if (_isInitialized) DeInit();
    _hasPlayedGameResult = false;
    _hasRaisedGameResultFinished = false;
    // An unset child is reported but does not stop Init: the other children and the event
    // subscriptions still work.
    if (PointIndicatorAnimationController* points = _references.PointIndicator)
        points->Init();
    else
        Core::Missing(OWNER, "Init", "PointIndicatorAnimationController");
    if (ExtraTimeAnimView* extraTime = _references.ExtraTime)
        extraTime->Init();
    else
        Core::Missing(OWNER, "Init", "ExtraTimeAnimView");
    if (UI::Views::HandAnimationController* hand = _references.Hand)
        hand->Init();
    else
        Core::Missing(OWNER, "Init", "HandAnimationController");
    AddEvents();
    _isInitialized = true;
}

// Does nothing when not initialized, so it can be called twice, as when a scene change calls it
// and OnDestroy follows.
void GameAnimationController::DeInit() {
    if (!_isInitialized) return;
    if (PointIndicatorAnimationController* points = _references.PointIndicator) points->DeInit();
    if (ExtraTimeAnimView* extraTime = _references.ExtraTime) extraTime->DeInit();
    if (UI::Views::HandAnimationController* hand = _references.Hand) hand->DeInit();
    RemoveEvents();
    CancelPendingResult();
    _isInitialized = false;
}

void GameAnimationController::AddEvents() {
    // Starts from an empty set, so no handler is registered twice.
    RemoveEvents();
    // Each source is looked up on its own; if one is not there, only its handlers are left out and
    // the rest are still connected.
    if (GameStateManager* state = App::Need<MatchManagerSlot::State>(OWNER, "AddEvents")) {
        _subscriptions.Add(state->OnRoundStartedEvent, this, &GameAnimationController::OnRoundStarted);
        _subscriptions.Add(state->OnTurnFinishedEvent, this, &GameAnimationController::OnTurnFinished);
    }
    if (GameBallModule* ball = App::Need<GameModuleSlot::Ball>(OWNER, "AddEvents")) {
        _subscriptions.Add(ball->OnBallPrepareRequestedEvent, this,
                           &GameAnimationController::OnBallPrepareRequested);
        _subscriptions.Add(ball->OnBallShotRequestedEvent, this,
                           &GameAnimationController::OnBallShotRequested);
    }
    if (AnimViewController* view = _references.YouWin)
        _subscriptions.Add(view->AnimationFinishedEvent, this,
                           &GameAnimationController::OnYouWinAnimationFinished);
    if (AnimViewController* view = _references.YouLose)
        _subscriptions.Add(view->AnimationFinishedEvent, this,
                           &GameAnimationController::OnYouLoseAnimationFinished);
    if (AnimViewController* view = _references.Countdown)
        _subscriptions.Add(view->AnimationFinishedEvent, this,
                           &GameAnimationController::OnCountdownAnimationFinished);
    if (AnimViewController* view = _references.BuzzerBeaterGraffiti)
        _subscriptions.Add(view->AnimationFinishedEvent, this,
                           &GameAnimationController::OnBuzzerBeaterGraffitiAnimationFinished);
    if (ExtraTimeAnimView* extraTime = _references.ExtraTime)
        _subscriptions.Add(extraTime->ExtraTimeAnimCompletedEvent, this,
                           &GameAnimationController::OnExtraTimeAnimCompleted);
}

void GameAnimationController::RemoveEvents() {
    _subscriptions.Clear();
}

// --- the match's moments ---

void GameAnimationController::OnRoundStarted(Core::KEventSender, const RoundStartedEventArgs&) {
    PlayCountdownAnimation();
}

// An ordinary end shows the result at once. A buzzer beater waits one second of game time first,
// whoever made the shot; who won is decided on later, in OnBuzzerBeaterZoomOutFinished.
void GameAnimationController::OnTurnFinished(Core::KEventSender, const TurnFinishedEventArgs& e) {
    if (!e.DidBuzzerBeaterActived) {
        PlayGameResultAnimation();
        return;
    }
    // The camera zooms back out from the last shot first; the wait is on game time.
    CancelPendingResult();
    // Copied out because the callback runs after this handler has returned, when the event
    // arguments may no longer exist.
    const bool playerWon = e.DidPlayerWonWithBuzzerBeater;
    // Skipped once this controller is gone; DeInit cancels it.
    _pendingResultCall = Platform::Engine::Current().CallLater(
        Platform::WeakAny(this), BUZZER_BEATER_ZOOM_OUT_TWEEN_DURATION,
        [this, playerWon] { OnBuzzerBeaterZoomOutFinished(playerWon); });
}

// For a player's buzzer beater the graffiti starts 1.0 s after the turn's end. Its 1.5 s clip
// brings the banner at about 2.5 s, and the banner's own 2.5 s clip ends at about 5.0 s.
void GameAnimationController::OnBuzzerBeaterZoomOutFinished(bool didPlayerWonWithBuzzerBeater) {
    // The call has just run, so its id is spent; forgetting it keeps a later CancelPendingResult
    // from cancelling a call that is over.
    _pendingResultCall = NO_CALL;
    if (didPlayerWonWithBuzzerBeater)
        PlayBuzzerBeaterGraffitiAnimation();
    else
        PlayGameResultAnimation();
}

// Can be called at any time: with nothing waiting it leaves the engine alone. It runs before a new
// wait starts too, so at most one result is ever pending.
void GameAnimationController::CancelPendingResult() {
    if (_pendingResultCall != NO_CALL) Platform::Engine::Current().CancelCall(_pendingResultCall);
    _pendingResultCall = NO_CALL;
}

void GameAnimationController::OnBallPrepareRequested(Core::KEventSender,
                                                     const GameBallPrepareRequestedEventArgs& e) {
    // The hint is for the player's own shots; the opponent's ball events pass through the same
    // event and are dropped here.
    if (e.UserType != UserType::Player) return;
    UI::Views::HandAnimationController* hand = _references.Hand;
    if (hand == nullptr) return;
    GameBallModule* ball = App::Need<GameModuleSlot::Ball>(OWNER, "OnBallPrepareRequested");
    if (ball == nullptr) return;
    // The hand itself decides from the total and missed shot counts whether the hint is still
    // needed; this controller only fetches the numbers.
    if (hand->AllowPlayHandAnimation(ball->PlayerTotalShotCount(), ball->PlayerMissedShotCount()))
        hand->PlayHandAnimation();
}

void GameAnimationController::OnBallShotRequested(Core::KEventSender,
                                                  const GameBallShotRequestedEventArgs& e) {
    if (e.UserType != UserType::Player) return;
    // Stops the hint without asking whether it was playing, since the shot makes it pointless
    // either way.
    if (UI::Views::HandAnimationController* hand = _references.Hand) hand->StopHandAnimation();
}

// --- the views ---

void GameAnimationController::PlayCountdownAnimation() {
    if (_references.Countdown == nullptr) return Core::Missing(OWNER, "PlayCountdownAnimation", "Countdown");
    // Shown again, the view's clip starts over.
    SetViewActive(_references.Countdown, false);
    // The switch off just before matters when the countdown is still visible: setting an active
    // object active again would not restart its clip.
    SetViewActive(_references.Countdown, true);
}

void GameAnimationController::PlayGameResultAnimation() {
    // One banner per match, whatever asks twice.
    if (_hasPlayedGameResult) return;
    // Set before the banner is chosen, so a second request, such as another turn-finished event or
    // the graffiti's end, stops at the check above.
    _hasPlayedGameResult = true;
    GameStatsModule* stats = App::Need<GameModuleSlot::GameStats>(OWNER, "PlayGameResultAnimation");
    // Without the statistics nobody is known to have won: the player is not told so.
    if (stats != nullptr && stats->GameStats().Winner == UserType::Player)
        PlayYouWin();
    else
        PlayYouLose();
}

void GameAnimationController::PlayYouWin() {
    // Also set here because the banner can be asked for directly; a later PlayGameResultAnimation
    // then adds no second one. The flag is not checked here, only set.
    _hasPlayedGameResult = true;
    // An unset banner is reported, but the sound still plays, so the player hears the outcome.
    if (_references.YouWin == nullptr) Core::Missing(OWNER, "PlayYouWin", "YouWin");
    SetViewActive(_references.YouWin, true);
    App::Feedback::PlayClip(OWNER, YOU_WIN_CLIP);
}

void GameAnimationController::PlayYouLose() {
    _hasPlayedGameResult = true;
    if (_references.YouLose == nullptr) Core::Missing(OWNER, "PlayYouLose", "YouLose");
    SetViewActive(_references.YouLose, true);
    App::Feedback::PlayClip(OWNER, YOU_LOSE_CLIP);
}

void GameAnimationController::PlayBuzzerBeaterGraffitiAnimation() {
    if (_references.BuzzerBeaterGraffiti == nullptr) {
        // Without the graffiti the result still has to come.
        Core::Missing(OWNER, "PlayBuzzerBeaterGraffitiAnimation", "BuzzerBeaterGraffiti");
        // Normally the graffiti's finished event brings the result; with no view there is no such
        // event, so the next step is taken directly.
        PlayGameResultAnimation();
        return;
    }
    // The result is not started here: it follows from OnBuzzerBeaterGraffitiAnimationFinished when
    // the clip ends.
    SetViewActive(_references.BuzzerBeaterGraffiti, true);
}

void GameAnimationController::PlayExtraTimeAnimation() {
    if (ExtraTimeAnimView* extraTime = _references.ExtraTime)
        extraTime->PlayExtraTimeDisappearAnim();
    else
        Core::Missing(OWNER, "PlayExtraTimeAnimation", "ExtraTimeAnimView");
}

// --- the ends of the views' clips ---

void GameAnimationController::OnCountdownAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    SetViewActive(_references.Countdown, false);
}

void GameAnimationController::OnBuzzerBeaterGraffitiAnimationFinished(Core::KEventSender,
                                                                      const Core::KEventArgs&) {
    // Hidden first, so the graffiti and the result banner are not on screen together.
    SetViewActive(_references.BuzzerBeaterGraffiti, false);
    PlayGameResultAnimation();
}

void GameAnimationController::OnYouWinAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    OnResultAnimationFinished(_references.YouWin);
}

void GameAnimationController::OnYouLoseAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    OnResultAnimationFinished(_references.YouLose);
}

// Shared by both banners. If each of them were played in one match, both would be hidden, but only
// the first to end would raise the event.
void GameAnimationController::OnResultAnimationFinished(AnimViewController* view) {
    if (!_hasRaisedGameResultFinished) {
        // Set before raising, so a listener that causes another banner end during the event cannot
        // make it go out twice.
        _hasRaisedGameResultFinished = true;
        if (GameResultAnimationsFinishedEvent.Count() > 0)
            GameResultAnimationsFinishedEvent.Raise(this, Core::KEventArgs::Empty());
    }
    SetViewActive(view, false);
}

// Passes the banner's event on under this controller's name, so listeners can subscribe here
// without knowing the banner view.
void GameAnimationController::OnExtraTimeAnimCompleted(Core::KEventSender, const Core::KEventArgs&) {
    if (ExtraTimeAnimCompletedEvent.Count() > 0)
        ExtraTimeAnimCompletedEvent.Raise(this, Core::KEventArgs::Empty());
}

}  // namespace Tessaly::Swishvale::Game
