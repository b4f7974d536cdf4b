/*
 * Counts a ball's touches on the floor and the environment colliders, and asks the ball after each
 * touch whether it may be destroyed. The collider references are set first; showing subscribes one
 * shared handler to all that resolve, and hiding drops the subscriptions. The touch count lives in
 * the ball's own data, so this controller keeps no state per ball.
 */
#include "game/presentation/gameplay/GroundController.h"

#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "game/presentation/ball/BallController.h"
#include "game/presentation/ball/animations/GravityAnimationController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {

// Only stores the references: colliders passed in while shown are not listened to until the next
// AddEvents.
void GroundController::SetSceneReferences(Dispatcher* floor, std::vector<Dispatcher*> environment) {
    _floorColliderEventDispatcher = floor;
    _environmentColliderEventDispatcherList.assign(environment.begin(), environment.end());
}

// The collider is one unit high before scaling, so half the scale is half the height: y = -4 with
// scale 2 gives -3. The result is in the floor's parent space, and 0 without a floor.
float GroundController::GetFloorTopPosition() const {
    const Dispatcher* floor = _floorColliderEventDispatcher.Get();
    if (floor == nullptr) return 0.0f;
    const Platform::Transform& transform = floor->Object().GetTransform();
    return transform.LocalPosition().y + transform.LocalScale().y * 0.5f;
}

std::vector<GroundController::Dispatcher*> GroundController::EnvironmentColliderEventDispatchers() const {
    std::vector<Dispatcher*> dispatchers;
    for (const auto& d : _environmentColliderEventDispatcherList)
        if (Dispatcher* dispatcher = d.Get()) dispatchers.push_back(dispatcher);
    return dispatchers;
}

void GroundController::OnShow() {
    AddEvents();
}

void GroundController::OnHide() {
    RemoveEvents();
}

void GroundController::AddEvents() {
    RemoveEvents();  // a second show must not count every touch twice
    if (Dispatcher* floor = _floorColliderEventDispatcher.Get())
        _subscriptions.Add(floor->OnCollisionEnter2DEvent, this, &GroundController::OnGroundCollisionEnter2D);
    for (Dispatcher* environment : EnvironmentColliderEventDispatchers())
        _subscriptions.Add(environment->OnCollisionEnter2DEvent, this,
                           &GroundController::OnGroundCollisionEnter2D);
}

void GroundController::RemoveEvents() {
    _subscriptions.Clear();
}

void GroundController::OnGroundCollisionEnter2D(
    Core::KEventSender, const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e) {
    if (e.Collision.other == nullptr) return;
    // Searches upwards too, since the collider may sit on a child of the ball.
    BallController* ball = e.Collision.other->Object().GetInParent<BallController>();
    if (ball == nullptr || ball->Data() == nullptr) return;
    BallControllerData& data = *ball->Data();
    if (data.GroundTouchCount == 0 && ball->HasEffect(BallEffectState::InEffectOfGravity)) {
        // The stone ball crashes on its first touch, and the crash's end destroys it.
        if (GravityAnimationController* gravity = ball->GravityAnimationController()) gravity->Play();
    }
    // Raised after the crash check, which must still read 0 on the first touch.
    ++data.GroundTouchCount;
    if (ball->AllowDestroyBall()) ball->DestroyBall();
}

}  // namespace Tessaly::Swishvale::Game
