/*
 * Runs training's play field: it shows and hides the field's parts, passes a spawn request on to
 * the ball module together with the ground's height and the hoop's position, and judges baskets. A
 * ball added to the active list is tested in each fixed update by comparing BallLastPosition with
 * where it is now, so the stored position may move on only after the test. Baskets, destroyed
 * balls and balls no longer worth keeping all lead to Unlist, which also tells listeners to
 * refresh the snap line. The parts are held weakly and looked up at each use, so a missing one is
 * skipped.
 */
#include "tutorial/presentation/training/gameplay/TrainingGameplayView.h"

#include <algorithm>
#include <memory>

#include "app/Feedback.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "game/presentation/gameplay/BasketCheck.h"
#include "game/presentation/trajectory/GameplayTrajectoryView.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tutorial/application/training/TrainingBallModule.h"
#include "tutorial/application/training/TrainingManagerContainer.h"
#include "tutorial/presentation/training/gameplay/TrainingBallController.h"
#include "tutorial/presentation/training/gameplay/TrainingBallControllerModule.h"
#include "tutorial/presentation/training/gameplay/TrainingBallSpawnAreaController.h"
#include "tutorial/presentation/training/gameplay/TrainingGroundController.h"
#include "tutorial/presentation/training/gameplay/TrainingHoopController.h"
#include "tutorial/presentation/training/gameplay/TrainingShootAreaController.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Game::BasketCheck;

constexpr const char* OWNER = "TrainingGameplayView";

// World coordinates, because the ball and the rim colliders hang under different parents and their
// local positions can't be compared.
Platform::Vec2 WorldXY(const Platform::SceneObject& object) {
    const Platform::Vec3 p = object.GetTransform().Position();
    return {p.x, p.y};
}

// A ball without a transform reports its last position. Previous and current height are then
// equal, so the test sees no movement.
Platform::Vec2 BallXY(const TrainingBallController& ball) {
    return ball.BallTransform() != nullptr ? WorldXY(ball.BallTransform()->Owner()) : ball.BallLastPosition;
}

// The left collider stands for the height of the whole ring. It is dereferenced unchecked, so
// callers must first make sure the hoop has its colliders, as CheckActiveBallsPositionForScore
// does.
float RimY(const TrainingHoopController& hoop) {
    return WorldXY(*hoop.LeftColliderTransform()).y;
}

}  // namespace

// Call this before the view is shown: InitContainers passes over references that are still null
// and does not come back to them.
void TrainingGameplayView::SetSceneReferences(const SceneReferences& references) {
    _groundController = references.GroundController;
    _shootAreaController = references.ShootAreaController;
    _ballSpawnAreaController = references.BallSpawnAreaController;
    _ballControllerModule = references.BallControllerModule;
    _gameplayHoopControllerModule = references.GameplayHoopControllerModule;
    _trajectoryView = references.TrajectoryView;
    _snapView = references.SnapView;
}

// --- life ---

void TrainingGameplayView::OnShow() {
    // The list is emptied before the parts start, so balls of an earlier showing are neither
    // tested nor listened to.
    InitActiveBallList();
    InitContainers();
}

void TrainingGameplayView::InitContainers() {
    if (TrainingGroundController* ground = _groundController.Get()) ground->Show();
    if (TrainingShootAreaController* lines = _shootAreaController.Get()) lines->Show();
    // The ball module has no Show call here; its timer is set up first and then its events are
    // added. DeInitContainers undoes only the events.
    if (TrainingBallControllerModule* balls = _ballControllerModule.Get()) {
        balls->InitTimer();
        balls->AddEvents();
    }
    if (TrainingGameplayHoopControllerModule* hoops = _gameplayHoopControllerModule.Get()) hoops->Show();
}

// Leaves the list of active balls alone; the next OnShow clears it.
void TrainingGameplayView::DeInitContainers() {
    if (TrainingGroundController* ground = _groundController.Get()) ground->Hide();
    if (TrainingShootAreaController* lines = _shootAreaController.Get()) lines->Hide();
    if (TrainingBallControllerModule* balls = _ballControllerModule.Get()) balls->RemoveEvents();
    if (TrainingGameplayHoopControllerModule* hoops = _gameplayHoopControllerModule.Get()) hoops->Hide();
}

void TrainingGameplayView::OnAddEvents() {
    // Clearing first keeps a repeated call from subscribing twice, which would spawn two balls for
    // one request.
    _subscriptions.Clear();
    if (TrainingBallModule* ball = App::Need<TrainingManagerSlot::Ball>(OWNER, "OnAddEvents"))
        _subscriptions.Add(ball->OnBallSpawnRequestedEvent, this,
                           &TrainingGameplayView::OnBallSpawnRequested);
}

// Dropping the map's entries also ends the subscriptions to the balls. Unlike Unlist, this raises
// no snap refresh.
void TrainingGameplayView::InitActiveBallList() {
    _ballSubscriptions.clear();
    _activeBallList.clear();
}

// --- zone lines ---

void TrainingGameplayView::ShowShootLine(Common::BallPoint ballPoint) {
    if (TrainingShootAreaController* lines = _shootAreaController.Get()) {
        // The previous zone's lines go out first, so two zones are not left showing together.
        lines->HideShootLines();
        lines->ShowShootLine(ballPoint);
    }
}

void TrainingGameplayView::HideShootLine() {
    if (TrainingShootAreaController* lines = _shootAreaController.Get()) lines->HideShootLines();
}

void TrainingGameplayView::OnBallSpawnRequested(Core::KEventSender,
                                                const TrainingBallSpawnRequestedEventArgs& e) {
    TrainingGameplayHoopControllerModule* hoops = _gameplayHoopControllerModule.Get();
    TrainingHoopController* hoop = hoops != nullptr ? hoops->PlayerHoopController() : nullptr;
    // The spawn goes ahead without a hoop or a ground, using the origin and a height of 0 in their
    // place. The hoop's position is in world space, while the ground's top is in the floor's
    // parent's frame.
    const Platform::Vec3 hoopPosition =
        hoop != nullptr ? hoop->Object().GetTransform().Position() : Platform::Vec3{};
    TrainingGroundController* ground = _groundController.Get();
    const float groundTop = ground != nullptr ? ground->GetFloorsTopPosition() : 0.0f;
    if (TrainingBallControllerModule* balls = _ballControllerModule.Get())
        balls->SpawnBall(e.SpawnPosition, e.ScoreValue, groundTop, hoopPosition);
    // Outside the check above, so the zone's line shows even when there is no ball module.
    ShowShootLine(e.ScoreValue);
}

// --- the balls in flight ---

std::vector<TrainingBallController*> TrainingGameplayView::ActiveBallList() const {
    std::vector<TrainingBallController*> balls;
    // Entries whose ball is gone are passed over but stay listed until the next check. With three
    // entries and the middle ball gone, the result holds the first and third in that order.
    for (const Entry& entry : _activeBallList)
        if (TrainingBallController* ball = entry.life.Get()) balls.push_back(ball);
    return balls;
}

// Compares addresses only and never dereferences, so it can be asked about a ball that no longer
// exists.
bool TrainingGameplayView::IsListed(const TrainingBallController* ball) const {
    return std::any_of(_activeBallList.begin(), _activeBallList.end(),
                       [ball](const Entry& entry) { return entry.ball == ball; });
}

void TrainingGameplayView::AddToUsersActiveBallList(TrainingBallController* ball) {
    if (ball == nullptr || IsListed(ball)) return;  // listed once, heard once
    // Each ball has its own subscription set, so dropping one ball leaves the others connected.
    _ballSubscriptions[ball].Add(ball->OnBallDestroyedEvent, this, &TrainingGameplayView::OnBallDestroyed);
    // The plain pointer identifies the entry even after the ball is gone; the weak one tells
    // whether the ball may still be used.
    _activeBallList.push_back({ball, Platform::Weak<TrainingBallController>(ball)});
}

void TrainingGameplayView::RemoveFromUsersActiveBallList(TrainingBallController* ball) {
    Unlist(ball);
}

void TrainingGameplayView::Unlist(const TrainingBallController* ball) {
    auto it = std::find_if(_activeBallList.begin(), _activeBallList.end(),
                           [ball](const Entry& entry) { return entry.ball == ball; });
    // A ball that isn't listed ends here, so removing one twice raises the refresh event only
    // once.
    if (it == _activeBallList.end()) return;
    _ballSubscriptions.erase(ball);
    _activeBallList.erase(it);
    // Raised last, when list and subscriptions already agree, so a listener reading ActiveBallList
    // sees the ball gone.
    Extensions::KExtensions::Raise(OnSnapRefreshRequestedEvent, this);
}

void TrainingGameplayView::OnBallDestroyed(Core::KEventSender, const TrainingBallDestroyedEventArgs& e) {
    Unlist(e.BallController);
}

// --- the basket check ---

void TrainingGameplayView::CheckActiveBallsPositionForScore() {
    TrainingGameplayHoopControllerModule* hoops = _gameplayHoopControllerModule.Get();
    TrainingHoopController* hoop = hoops != nullptr ? hoops->PlayerHoopController() : nullptr;
    // A basket's listeners may change the list: every ball listed now is examined once, one
    // dropped meanwhile is skipped.
    const std::vector<Entry> walk = _activeBallList;
    for (const Entry& entry : walk) {
        if (!IsListed(entry.ball)) continue;
        TrainingBallController* ball = entry.life.Get();
        // Must come before the check below, because the Allow and IsCleanShot helpers read Data()
        // without testing it.
        if (ball == nullptr || ball->Data() == nullptr) {
            Unlist(entry.ball);
            continue;
        }
        if (hoop == nullptr || hoop->LeftColliderTransform() == nullptr ||
            hoop->RightColliderTransform() == nullptr) {
            // With no ring to test against, the position still follows the ball. Otherwise the
            // first test after a hoop appears would compare against a place left many steps ago.
            UpdateBallLastPosition(*ball);
            continue;
        }
        CheckBallPositionForScore(*ball, *hoop);
    }
}

bool TrainingGameplayView::DidBallWentUnderHoop(const TrainingHoopController& hoop,
                                                const TrainingBallController& ball) {
    // Only heights are compared here; whether the ball is between the rim colliders is a separate
    // test, and a basket needs both.
    return BasketCheck::WentUnder(ball.BallLastPosition.y, BallXY(ball).y, RimY(hoop));
}

bool TrainingGameplayView::DidBallWentAboveHoop(const TrainingHoopController& hoop,
                                                const TrainingBallController& ball) {
    return BasketCheck::WentAbove(ball.BallLastPosition.y, BallXY(ball).y, RimY(hoop));
}

bool TrainingGameplayView::DidBallPassThroughHoop(const TrainingHoopController& hoop,
                                                  const TrainingBallController& ball) {
    // Uses the ball's present x, not the x at the moment it crossed the rim's height.
    return BasketCheck::PassesThrough(BallXY(ball).x, WorldXY(*hoop.LeftColliderTransform()).x,
                                      WorldXY(*hoop.RightColliderTransform()).x);
}

bool TrainingGameplayView::AllowIncreaseScore(const TrainingBallController& ball) {
    return BasketCheck::AllowScore(ball.Data()->DidBallScored, ball.Data()->GroundTouchCount);
}

bool TrainingGameplayView::IsCleanShot(const TrainingBallController& ball) {
    return BasketCheck::IsCleanShot(ball.Data()->DidBallTouchedTheHoop, ball.Data()->GroundTouchCount);
}

bool TrainingGameplayView::AllowKeepTheBall(const TrainingBallController& ball) {
    const TrainingBallControllerData& data = *ball.Data();
    return BasketCheck::AllowKeep(data.DidBallScored, data.GroundTouchCount,
                                  data.DidBallWentThroughHoopFromBottom);
}

void TrainingGameplayView::UpdateBallLastPosition(TrainingBallController& ball) {
    ball.BallLastPosition = BallXY(ball);
}

void TrainingGameplayView::IncreaseScore(TrainingBallController& ball) {
    // Set before the feedback and DestroyBall, so whatever those calls trigger finds the ball
    // already scored.
    ball.Data()->DidBallScored = true;
    // Rests on DidBallTouchedTheHoop, which the hoop's collision handlers set, so a ball that came
    // off the backboard arrives here with the flag true.
    const bool clean = IsCleanShot(ball);
    // Training counts nothing; the line is the basket's only trace.
    Platform::Log::Info("[TrainingGameplayView] - IncreaseScore: {0} basket", clean ? "clean" : "normal");
    if (clean) {
        App::Feedback::PlayClip(OWNER, CLEAN_SHOT_CLIP);
        if (TrainingGameplayHoopControllerModule* hoops = _gameplayHoopControllerModule.Get())
            hoops->PlayCleanShotAnimation();
    } else {
        App::Feedback::PlayClip(OWNER, NORMAL_SHOT_CLIP);
    }
    // Kept last because destroying can take the ball off the list through OnBallDestroyed; nothing
    // here uses the ball afterwards.
    ball.DestroyBall();
}

void TrainingGameplayView::CheckBallPositionForScore(TrainingBallController& ball,
                                                     TrainingHoopController& hoop) {
    // Holding the data keeps it alive through IncreaseScore, so the flag below can be written even
    // if the ball is gone by then.
    const std::shared_ptr<TrainingBallControllerData> data = ball.Data();
    Platform::Weak<TrainingBallController> life(&ball);
    // All three answers are taken before IncreaseScore can change or destroy the ball.
    const bool under = DidBallWentUnderHoop(hoop, ball);
    const bool above = DidBallWentAboveHoop(hoop, ball);
    const bool through = DidBallPassThroughHoop(hoop, ball);
    if (under && through && AllowIncreaseScore(ball)) IncreaseScore(ball);
    // Set before AllowKeepTheBall reads it, so a ball rising through the ring is judged with the
    // flag in the same step.
    if (above && through) data->DidBallWentThroughHoopFromBottom = true;

    // The reference may be dead after a basket, so the ball is fetched again through the weak
    // pointer, and one already unlisted is left alone.
    TrainingBallController* live = life.Get();
    if (live == nullptr || !IsListed(live)) return;
    if (live->Data() == nullptr || !AllowKeepTheBall(*live)) {
        Unlist(live);
        return;
    }
    // Has to follow the tests. If a ball drops from 3.2 to 2.9 with the rim at 3.0, they need the
    // 3.2; storing 2.9 earlier would make both heights equal and hide the crossing.
    UpdateBallLastPosition(*live);
}

}  // namespace Tessaly::Swishvale::Tutorial
