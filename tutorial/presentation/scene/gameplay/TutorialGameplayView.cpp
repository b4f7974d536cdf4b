/*
 * Runs the tutorial's play field: it puts spawned balls on show, follows the ones that have been
 * shot and decides when each has scored or missed. A spawn request from the ball module places a
 * ball and lights its shoot line; BallShot then enters the ball in the active list. From there
 * each fixed step compares the ball's last position with its present one against the rim. A ball
 * leaves the list before its basket or miss is reported, so one shot does not yield two results.
 */
#include "tutorial/presentation/scene/gameplay/TutorialGameplayView.h"

#include <algorithm>

#include "app/Config.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "game/presentation/trajectory/GameplayTrajectoryView.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tutorial/application/scene/TutorialGameBallModule.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/presentation/scene/TutorialAnimationController.h"
#include "tutorial/presentation/scene/gameplay/TutorialBall.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallContainer.h"
#include "tutorial/presentation/scene/gameplay/TutorialGroundContainer.h"
#include "tutorial/presentation/scene/gameplay/TutorialHoop.h"
#include "tutorial/presentation/scene/gameplay/TutorialShootLineContainer.h"
#include "tutorial/presentation/trajectory/TutorialTrajectoryView.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

constexpr const char* OWNER = "TutorialGameplayView";

Platform::Vec2 WorldXY(const Platform::SceneObject& object) {
    const Platform::Vec3 p = object.GetTransform().Position();
    return {p.x, p.y};
}

// Without a transform the ball's last position stands in for the present one, so the crossing
// tests below see no movement.
Platform::Vec2 BallXY(const TutorialBall& ball) {
    return ball.BallTransform() != nullptr ? WorldXY(ball.BallTransform()->Owner()) : ball.BallLastPosition;
}

// The clean-shot animation belongs to the scene's overlays, which grant its gems at its end.
void PlayCleanShotAnimation() {
    if (TutorialAnimationController* animations = TutorialAnimationController::Instance())
        animations->PlayCleanShotAnimation();
    else
        Core::Missing(OWNER, "CheckBallPositionForScore", "TutorialAnimationController");
}

}  // namespace

// The parts are held weakly: the view does not keep them alive, and each use fetches the pointer
// again and allows for null.
void TutorialGameplayView::SetSceneReferences(const SceneReferences& references) {
    _tutorialGroundContainer = references.GroundContainer;
    _tutorialShootLineContainer = references.ShootLineContainer;
    _ballContainer = references.BallContainer;
    _tutorialHoop = references.Hoop;
    _trajectoryView = references.TrajectoryView;
    _snapView = references.SnapView;
}

// --- life ---

void TutorialGameplayView::OnShow() {
    InitActiveBallList();
    // The containers, in this order.
    if (auto* ground = _tutorialGroundContainer.Get()) ground->Show();
    if (auto* lines = _tutorialShootLineContainer.Get()) lines->Show();
    if (auto* balls = _ballContainer.Get()) balls->Show();
    if (auto* hoop = _tutorialHoop.Get()) hoop->Show();
}

// The active list is left alone here; it is emptied by the next OnShow.
void TutorialGameplayView::OnHide() {
    if (auto* ground = _tutorialGroundContainer.Get()) ground->Hide();
    if (auto* lines = _tutorialShootLineContainer.Get()) lines->Hide();
    if (auto* balls = _ballContainer.Get()) balls->Hide();
    if (auto* hoop = _tutorialHoop.Get()) hoop->Hide();
}

void TutorialGameplayView::OnAddEvents() {
    // Clearing first keeps a repeated call from subscribing twice, which would spawn two balls for
    // one request.
    OnRemoveEvents();
    if (TutorialGameBallModule* ball = App::Need<TutorialManagerSlot::Ball>(OWNER, "OnAddEvents"))
        _subscriptions.Add(ball->OnBallSpawnRequestedEvent, this,
                           &TutorialGameplayView::OnBallSpawnRequested);
}

// Only the spawn request is dropped here. The listeners of balls in flight sit in
// _ballSubscriptions and follow the active list instead.
void TutorialGameplayView::OnRemoveEvents() {
    _subscriptions.Clear();
}

void TutorialGameplayView::InitActiveBallList() {
    // Balls of an earlier show are forgotten, and no longer heard.
    _ballSubscriptions.clear();
    _activeBallList.clear();
}

// --- shoot lines ---

void TutorialGameplayView::ShowShootLine(Data::TutorialBallPoint ballPoint) {
    if (auto* lines = _tutorialShootLineContainer.Get()) {
        lines->HideShootLine();
        lines->ShowShootLine(ballPoint);
    }
}

void TutorialGameplayView::HideShootLine() {
    if (auto* lines = _tutorialShootLineContainer.Get()) lines->HideShootLine();
}

// From this call on the ball takes part in the basket check, and its destruction counts as a miss.
void TutorialGameplayView::BallShot(TutorialBall* ball) {
    AddToUsersActiveBallList(ball);
    HideShootLine();
}

void TutorialGameplayView::OnBallSpawnRequested(Core::KEventSender,
                                                const TutorialGameBallSpawnRequestedEventArgs& e) {
    TutorialGroundContainer* ground = _tutorialGroundContainer.Get();
    // With no ground container, the floor's top is taken to be at height 0.
    const float groundTop = ground != nullptr ? ground->GetFloorsTopPosition() : 0.0f;
    // The new ball is not listed yet, so it can neither score nor be missed until it is shot.
    if (auto* balls = _ballContainer.Get()) balls->SpawnBall(e.SpawnPosition, e.ScoreValue, groundTop);
    ShowShootLine(e.ScoreValue);
}

// --- the balls in flight ---

std::vector<TutorialBall*> TutorialGameplayView::ActiveBallList() const {
    // The result is a separate vector, so a caller may change the active list while walking it.
    // Entries whose ball has ended are passed over, not removed.
    std::vector<TutorialBall*> balls;
    for (const Entry& entry : _activeBallList)
        if (TutorialBall* ball = entry.life.Get()) balls.push_back(ball);
    return balls;
}

// Compares addresses without following them, so it can also be asked about a ball that no longer
// exists.
bool TutorialGameplayView::IsListed(const TutorialBall* ball) const {
    return std::any_of(_activeBallList.begin(), _activeBallList.end(),
                       [ball](const Entry& entry) { return entry.ball == ball; });
}

void TutorialGameplayView::AddToUsersActiveBallList(TutorialBall* ball) {
    if (ball == nullptr || IsListed(ball)) return;  // listed once, heard once
    _ballSubscriptions[ball].Add(ball->OnBallDestroyedEvent, this, &TutorialGameplayView::OnBallDestroyed);
    _activeBallList.push_back({ball, Platform::Weak<TutorialBall>(ball)});
}

// Takes the ball out without reporting a miss.
void TutorialGameplayView::RemoveFromUsersActiveBallList(TutorialBall* ball) {
    Unlist(ball);
}

void TutorialGameplayView::Unlist(const TutorialBall* ball) {
    auto it = std::find_if(_activeBallList.begin(), _activeBallList.end(),
                           [ball](const Entry& entry) { return entry.ball == ball; });
    if (it == _activeBallList.end()) return;
    // The listener goes with the entry. Were it left behind, listing the same ball again would add
    // a second one and the ball would be heard twice.
    _ballSubscriptions.erase(ball);
    _activeBallList.erase(it);
}

void TutorialGameplayView::ReportMissed(const char* step) {
    if (TutorialGameBallModule* module = App::Need<TutorialManagerSlot::Ball>(OWNER, step))
        module->BallMissed();
}

void TutorialGameplayView::OnBallDestroyed(Core::KEventSender, const TutorialBallDestroyedEventArgs& e) {
    // A ball that has already scored or been missed is off the list, so its later destruction
    // reports nothing.
    if (!IsListed(e.Ball)) return;
    // Must come before the report, since a miss spawns the next ball at once and may change the
    // list.
    Unlist(e.Ball);
    ReportMissed("OnBallDestroyed");
}

// --- the basket check ---

void TutorialGameplayView::OnFixedUpdate() {
    CheckActiveBallsPositionForScore();
}

void TutorialGameplayView::CheckActiveBallsPositionForScore() {
    TutorialHoop* hoop = _tutorialHoop.Get();
    // Scoring and misses may change the list (a miss spawns the next ball at once): every
    // ball listed now is examined once, one dropped meanwhile is skipped.
    const std::vector<Entry> walk = _activeBallList;
    for (const Entry& entry : walk) {
        if (!IsListed(entry.ball)) continue;
        TutorialBall* ball = entry.life.Get();
        // An entry whose ball has ended, or has no data, is dropped silently: no miss is reported.
        // The check also guarantees the data that the tests below read without a null test.
        if (ball == nullptr || ball->Data() == nullptr) {
            Unlist(entry.ball);
            continue;
        }
        if (hoop == nullptr || hoop->LeftColliderTransform() == nullptr ||
            hoop->RightColliderTransform() == nullptr) {
            // Positions are kept current even without a rim, so that once one is there the first
            // comparison spans a single step and not a long jump.
            UpdateBallLastPosition(*ball);
            continue;
        }
        CheckBallPositionForScore(*ball, *hoop);
    }
}

// True when the last step took the ball down to or past the rim's height. With the rim at 3.0,
// moving from 3.1 to 2.9 counts, and so does stopping at exactly 3.0.
bool TutorialGameplayView::DidBallWentUnderHoop(const TutorialHoop& hoop, const TutorialBall& ball) {
    const float rim = WorldXY(*hoop.LeftColliderTransform()).y;
    return ball.BallLastPosition.y >= rim && BallXY(ball).y <= rim;
}

// The rising counterpart. Both ends are inclusive, so a ball resting exactly at rim height
// satisfies this test and the falling one together.
bool TutorialGameplayView::DidBallWentAboveHoop(const TutorialHoop& hoop, const TutorialBall& ball) {
    const float rim = WorldXY(*hoop.LeftColliderTransform()).y;
    return ball.BallLastPosition.y <= rim && BallXY(ball).y >= rim;
}

bool TutorialGameplayView::DidBallPassThroughHoop(const TutorialHoop& hoop, const TutorialBall& ball) {
    const float x = BallXY(ball).x;
    return WorldXY(*hoop.RightColliderTransform()).x < x && x < WorldXY(*hoop.LeftColliderTransform()).x;
}

// Tells whether the ball may still score, not whether it has: a ball that came up through the ring
// is barred, as is one with more ground touches than the threshold.
bool TutorialGameplayView::DidBallScored(const TutorialBall& ball) {
    const TutorialBallData& data = *ball.Data();
    return !data.DidBallScored &&
           data.GroundTouchCount <= App::Config::BALL_GROUND_TOUCH_COUNT_FOR_SCORE_THRESHOLD &&
           !data.DidBallWentThroughHoopFromBottom;
}

// Both conditions must hold. A ball that merely bounces too often is not missed here; its miss
// comes through OnBallDestroyed.
bool TutorialGameplayView::DidBallMissed(const TutorialBall& ball) {
    const TutorialBallData& data = *ball.Data();
    return !data.DidBallScored &&
           data.GroundTouchCount > App::Config::BALL_GROUND_TOUCH_COUNT_FOR_SCORE_THRESHOLD &&
           data.DidBallWentThroughHoopFromBottom;
}

bool TutorialGameplayView::IsCleanShot(const TutorialBall& ball) {
    return !ball.Data()->DidBallTouchedTheHoop && ball.Data()->GroundTouchCount == 0;
}

void TutorialGameplayView::UpdateBallLastPosition(TutorialBall& ball) {
    ball.BallLastPosition = BallXY(ball);
}

void TutorialGameplayView::CheckBallPositionForScore(TutorialBall& ball, TutorialHoop& hoop) {
    // The data outlives the ball's handlers below: a basket's listeners may end the ball.
    std::shared_ptr<TutorialBallData> data = ball.Data();
    // Tells afterwards whether the ball survived the listeners; the reference itself cannot show
    // that.
    Platform::Weak<TutorialBall> life(&ball);
    const bool under = DidBallWentUnderHoop(hoop, ball);
    const bool above = DidBallWentAboveHoop(hoop, ball);
    const bool through = DidBallPassThroughHoop(hoop, ball);

    if (under && through && DidBallScored(ball)) {
        // Read before the basket is reported, while the ball is certain to exist.
        const bool clean = IsCleanShot(ball);
        // The ball is off the list before anyone hears of the basket: it is never missed.
        Unlist(&ball);
        if (TutorialGameBallModule* module =
                App::Need<TutorialManagerSlot::Ball>(OWNER, "CheckBallPositionForScore"))
            module->BallScored(false);
        if (clean) {
            App::Feedback::PlayClip(OWNER, CLEAN_SHOT_CLIP);
            PlayCleanShotAnimation();
        } else {
            App::Feedback::PlayClip(OWNER, NORMAL_SHOT_CLIP);
        }
    }
    // Set after the scoring test, so it bars later steps and not this one. It is written through
    // the held data because the ball may be gone by now.
    if (above && through) data->DidBallWentThroughHoopFromBottom = true;

    TutorialBall* live = life.Get();
    // A ball that has just scored normally stops here, being off the list.
    if (live == nullptr || !IsListed(live)) return;
    if (DidBallMissed(*live)) {
        Unlist(live);
        ReportMissed("CheckBallPositionForScore");
        return;
    }
    // Comes last, because the crossing tests need the previous step's position.
    UpdateBallLastPosition(*live);
}

}  // namespace Tessaly::Swishvale::Tutorial
