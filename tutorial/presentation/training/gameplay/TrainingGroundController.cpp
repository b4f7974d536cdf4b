/*
 * Listens to the floor's and stairs' collision dispatchers, counts each ball's touches in the
 * ball's own data and lets the ball decide whether it is time to go. The view reads the same count
 * when it judges a basket, and takes the floor's height from here when it places a ball.
 */
#include "tutorial/presentation/training/gameplay/TrainingGroundController.h"

#include "framework/core/KCollisionEnter2DEventDispatcher.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/presentation/training/gameplay/TrainingBallController.h"

namespace Tessaly::Swishvale::Tutorial {

void TrainingGroundController::SetSceneReferences(Dispatcher* floor, std::vector<Dispatcher*> stairs) {
    _floorColliderEventDispatcher = floor;
    _stairsColliderEventDispatchers.assign(stairs.begin(), stairs.end());
}

float TrainingGroundController::GetFloorsTopPosition() const {
    const Dispatcher* floor = _floorColliderEventDispatcher.Get();
    if (floor == nullptr) return 0.0f;
    const Platform::Transform& transform = floor->Object().GetTransform();
    // Half the scale is added to the centre, which holds for a floor shape one unit high: a local
    // y of -4 with a scale of 2 gives a top at -3.
    return transform.LocalPosition().y + transform.LocalScale().y * 0.5f;
}

void TrainingGroundController::AddEvents() {
    _subscriptions.Clear();  // shown twice, a touch still counts once
    std::vector<Dispatcher*> dispatchers{_floorColliderEventDispatcher.Get()};
    for (const auto& stairs : _stairsColliderEventDispatchers) dispatchers.push_back(stairs.Get());
    for (Dispatcher* dispatcher : dispatchers)
        if (dispatcher != nullptr)
            _subscriptions.Add(dispatcher->OnCollisionEnter2DEvent, this,
                               &TrainingGroundController::OnGroundCollisionEnter2D);
}

void TrainingGroundController::OnGroundCollisionEnter2D(
    Core::KEventSender, const Components::EventDispatcher::OnCollisionEnter2DEventArgs& e) {
    if (e.Collision.other == nullptr) return;
    TrainingBallController* ball = e.Collision.other->Object().GetInParent<TrainingBallController>();
    if (ball == nullptr || ball->Data() == nullptr) return;
    // Counted before AllowDestroyBall is asked, so its answer can take in this touch.
    ++ball->Data()->GroundTouchCount;
    if (ball->AllowDestroyBall()) ball->DestroyBall();
}

}  // namespace Tessaly::Swishvale::Tutorial
