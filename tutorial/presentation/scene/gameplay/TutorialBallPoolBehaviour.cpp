/*
 * Readies balls as the pool hands them out and parks them again when they report their
 * destruction. Both paths bring the ball into the same inert state through shared helpers and
 * differ in the net sphere's place, the listening and the parent. The destroyed event closes the
 * loop: it leads back into the parking path with the ball that the event names.
 */
#include "tutorial/presentation/scene/gameplay/TutorialBallPoolBehaviour.h"

#include "platform/core/Log.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tutorial/presentation/scene/gameplay/TutorialBall.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

// Logs the step and returns nullptr for an object without a ball component, so both callers just
// stop there.
TutorialBall* BallOf(Platform::SceneObject& object, const char* step) {
    auto* ball = object.Get<TutorialBall>();
    if (ball == nullptr)
        Platform::Log::Error("[TutorialBallPoolBehaviour] - {0}: {1} is no ball", step, object.Name());
    return ball;
}

// The ball's circle a trigger and its body kinematic and at rest: it touches nothing until
// the container launches it. A kinematic body keeps the velocity it flew with otherwise.
void HoldStill(Platform::SceneObject& ballObject) {
    if (auto* circle = ballObject.GetInChildren<Platform::CircleCollider>(true)) circle->SetTrigger(true);
    if (auto* body = ballObject.GetInChildren<Platform::RigidBody>(true)) {
        body->SetType(Platform::BodyType::Kinematic);
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
    }
}

void PlaceSphere(Platform::SceneObject& ballObject, Platform::Vec3 local, bool trigger) {
    if (auto* sphere = ballObject.GetInChildren<Platform::SphereCollider>(true)) {
        sphere->Object().GetTransform().SetLocalPosition(local);
        sphere->SetTrigger(trigger);
    }
}

}  // namespace

void TutorialBallPoolBehaviour::OnCreatePool() {
    // No ball has a subscription entry yet; erasing a missing key does nothing, so the parking
    // path also serves new balls.
    for (Platform::SceneObject* object : PooledObjects()) DeActivateBall(*object);
}

void TutorialBallPoolBehaviour::OnGetObject(Platform::SceneObject& pooledObject) {
    ActivateBall(pooledObject);
}

void TutorialBallPoolBehaviour::ActivateBall(Platform::SceneObject& ballObject) {
    TutorialBall* ball = BallOf(ballObject, "ActivateBall");
    if (ball == nullptr) return;
    if (Platform::Transform* body = ball->BallTransform()) {
        // A reused ball still has the place and turn of its last flight.
        body->SetPosition(Platform::Vec3{});
        body->SetRotation(0.0f);
    }
    PlaceSphere(ballObject, SPHERE_IN_PLAY_POSITION, false);
    HoldStill(ballObject);
    // A ball handed out twice before it is shown is still heard once.
    Platform::Subscriptions& subscriptions = _ballSubscriptions[ball];
    subscriptions.Clear();
    subscriptions.Add(ball->OnBallDestroyedEvent, this, &TutorialBallPoolBehaviour::OnBallDestroyed);
}

void TutorialBallPoolBehaviour::DeActivateBall(Platform::SceneObject& ballObject) {
    TutorialBall* ball = BallOf(ballObject, "DeActivateBall");
    if (ball == nullptr) return;
    // Dropping the entry ends the listening, so a parked ball is no longer heard; the next
    // hand-out makes a fresh entry.
    _ballSubscriptions.erase(ball);
    PlaceSphere(ballObject, SPHERE_PARKED_POSITION, true);
    HoldStill(ballObject);
    ballObject.SetParent(&Object(), false);
}

void TutorialBallPoolBehaviour::OnBallDestroyed(Core::KEventSender, const TutorialBallDestroyedEventArgs& e) {
    if (e.Ball != nullptr) DeActivateBall(e.Ball->Object());
}

}  // namespace Tessaly::Swishvale::Tutorial
