/*
 * Counts ball touches on the floor and the stairs, and starts a ball's destruction once that ball
 * allows it. While shown, one handler listens to both colliders' dispatchers; the running count
 * lives in the ball's own data, so nothing is tallied here.
 */
#include "tutorial/presentation/scene/gameplay/TutorialGroundContainer.h"

#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/presentation/scene/gameplay/TutorialBall.h"

namespace Tessaly::Swishvale::Tutorial {

void TutorialGroundContainer::SetSceneReferences(Dispatcher* floor, Dispatcher* stairs) {
    _floorColliderEventDispatcher = floor;
    _stairsColliderEventDispatcher = stairs;
}

// For example, a floor at local y -2 with a y scale of 0.5 has its top at -2 + 0.25 = -1.75.
float TutorialGroundContainer::GetFloorsTopPosition() const {
    const Dispatcher* floor = _floorColliderEventDispatcher.Get();
    if (floor == nullptr) return 0.0f;
    const Platform::Transform& transform = floor->Object().GetTransform();
    return transform.LocalPosition().y + transform.LocalScale().y * 0.5f;
}

void TutorialGroundContainer::OnShow() {
    _subscriptions.Clear();  // shown twice, a touch still counts once
    for (Dispatcher* dispatcher : {_floorColliderEventDispatcher.Get(), _stairsColliderEventDispatcher.Get()})
        if (dispatcher != nullptr)
            _subscriptions.Add(dispatcher->OnCollisionEnter2DEvent, this,
                               &TutorialGroundContainer::OnGroundCollisionEnter2D);
}

void TutorialGroundContainer::OnHide() {
    _subscriptions.Clear();
}

void TutorialGroundContainer::OnGroundCollisionEnter2D(
    Core::KEventSender, const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e) {
    if (e.Collision.other == nullptr) return;
    // The collider may sit on a child of the ball, so the ball is looked up from there through its
    // parents.
    TutorialBall* ball = e.Collision.other->Object().GetInParent<TutorialBall>();
    if (ball == nullptr || ball->Data() == nullptr) return;
    // Counted before the question is asked, so AllowDestroyBall can take this touch into account.
    ++ball->Data()->GroundTouchCount;
    if (ball->AllowDestroyBall()) ball->DestroyBall();
}

}  // namespace Tessaly::Swishvale::Tutorial
