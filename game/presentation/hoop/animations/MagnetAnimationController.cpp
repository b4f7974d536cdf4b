/*
 * Pulls the hoop user's flying balls into the ring while the effect plays. OnPlay subscribes to
 * the range trigger, sets the outer capsule from the block's state and shows the container; OnStop
 * undoes the subscription and hides it. Each trigger entry goes from finding the ball to checking
 * it, building a curved path from its current position and handing that path to the ball. The ball
 * does the moving itself, so stopping the effect takes back no path already handed out.
 */
#include "game/presentation/hoop/animations/MagnetAnimationController.h"

#include <algorithm>
#include <cmath>

#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "framework/core/KTriggerEnter2DEventDispatcher.h"
#include "game/application/modules/GameHoopBlockModule.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "game/presentation/hoop/HoopController.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Components::EventDispatcher::OnTriggerEnter2DEventArgs;
using Platform::Vec3;

constexpr const char* OWNER = "MagnetAnimationController";
constexpr Vec3 UP{0.0f, 1.0f, 0.0f};
constexpr Vec3 DOWN{0.0f, -1.0f, 0.0f};

// The ball moved one unit toward `point` in the plane; the ball itself when the point is on it.
Vec3 OneUnitToward(Vec3 ball, Vec3 point) {
    // For a ball at (0, 0) and a point at (3, 4) the distance is 5 and the result is (0.6, 0.8).
    // The ball's own z is kept.
    const float dx = point.x - ball.x;
    const float dy = point.y - ball.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Guards the division below, which has no usable result at a distance of zero.
    if (distance <= MagnetAnimationController::MIN_DIRECTION_DISTANCE) return ball;
    return {ball.x + dx / distance, ball.y + dy / distance, ball.z};
}

}  // namespace

void MagnetAnimationController::SetSceneReferences(const SceneReferences& references) {
    _animationContainer = references.AnimationContainer;
    _magnetRangeTriggerEventDispatcher = references.MagnetRangeTriggerEventDispatcher;
    _aboveHoopTarget = references.AboveHoopTarget;
    _underHoopTarget = references.UnderHoopTarget;
    _outerCapsuleCollider2D = references.OuterCapsuleCollider2D;
}

void MagnetAnimationController::OnPlay() {
    if (TriggerDispatcher* range = _magnetRangeTriggerEventDispatcher.Get()) {
        // A second play without a stop would otherwise add a second subscription and handle each
        // entry twice.
        _subscriptions.Clear();
        _subscriptions.Add(range->OnTriggerEnter2DEvent, this,
                           &MagnetAnimationController::OnMagnetTriggerEnter2D);
    }
    // Set before the container comes on, so the capsule already matches the block by then.
    RefreshOuterCapsuleCollider();
    if (Platform::SceneObject* container = _animationContainer.Get()) container->SetActive(true);
}

void MagnetAnimationController::OnStop() {
    RemoveEvents();
    if (Platform::SceneObject* container = _animationContainer.Get()) container->SetActive(false);
}

void MagnetAnimationController::OnDestroy() {
    RemoveEvents();
}

void MagnetAnimationController::RemoveEvents() {
    _subscriptions.Clear();
}

void MagnetAnimationController::RefreshOuterCapsuleCollider() {
    Platform::CapsuleCollider* capsule = _outerCapsuleCollider2D.Get();
    if (capsule == nullptr) return;
    const HoopController* hoop = GetHoopController();
    // Without a hoop, its data or the block module, the hoop counts as unblocked and the capsule
    // is enabled.
    bool blocked = false;
    if (hoop != nullptr && hoop->Data() != nullptr) {
        // A block raised by a user covers the other user's hoop.
        if (const GameHoopBlockModule* block = App::Need<GameModuleSlot::HoopBlock>(OWNER, "RefreshOuterCapsuleCollider"))
            blocked = block->IsBlockActive(Common::OtherUser(hoop->Data()->UserType));
    }
    // The block is read only at this call, so a block raised or dropped later shows on the capsule
    // only when this runs again.
    capsule->SetEnabled(!blocked);
}

void MagnetAnimationController::OnMagnetTriggerEnter2D(Core::KEventSender,
                                                       const OnTriggerEnter2DEventArgs& e) {
    if (e.Collision == nullptr) return;
    // Other colliders can enter the range too; a nullptr ball is refused by the check that
    // follows.
    BallController* ball = e.Collision->Object().GetInParent<BallController>();
    if (AllowPlayMagnetAnimationOnBall(ball)) PlayMagnetAnimationOnBall(ball);
}

bool MagnetAnimationController::AllowPlayMagnetAnimationOnBall(const BallController* ball) const {
    const HoopController* hoop = GetHoopController();
    if (ball == nullptr || ball->Data() == nullptr || hoop == nullptr || hoop->Data() == nullptr)
        return false;
    // The last condition keeps a ball that enters the range again on its way from being given a
    // second path.
    return ball->Data()->UserType == hoop->Data()->UserType && ball->State == BallState::InAir &&
           !ball->HasEffect(BallEffectState::InEffectOfMagnet);
}

void MagnetAnimationController::PlayMagnetAnimationOnBall(BallController* ball) {
    if (ball == nullptr || ball->BallTransform() == nullptr) return;
    std::vector<Vec3> path = MagnetPath(ball->BallTransform()->Position());
    // The path is empty when a target or the collider container is missing; the ball then keeps
    // its own flight.
    if (path.empty()) return;
    ball->PlayMagnetAnimation(path);
}

std::vector<Vec3> MagnetAnimationController::MagnetPath(Vec3 ball) const {
    const HoopController* hoop = GetHoopController();
    const Platform::Transform* colliders = hoop != nullptr ? hoop->ColliderContainer() : nullptr;
    if (_aboveHoopTarget == nullptr || _underHoopTarget == nullptr || colliders == nullptr) return {};
    const Vec3 above = _aboveHoopTarget->Position();
    const Vec3 under = _underHoopTarget->Position();
    // With under at (0, 2), above at (0, 4), colliders at y 3 and a ball at (3, -2), the first
    // segment ends at (0, 2) with controls (2.4, -1.2) and (0, 1). The second ends at (0, 4) with
    // controls (0, 3) and (0, 5), so the ball arrives there moving down.
    if (ball.y < colliders->Position().y) {
        // From below the ring: round under it, then up and back down through it from above.
        return {under, OneUnitToward(ball, under), under + DOWN, above, under + UP, above + UP};
    }
    // A ball level with the colliders also takes this route. From (3, 8) with above at (0, 4), the
    // segment ends at (0, 4) with controls (2.4, 7.2) and (0, 5), the last of which bends the
    // arrival downward.
    return {above, OneUnitToward(ball, above), above + UP};
}

}  // namespace Tessaly::Swishvale::Game
