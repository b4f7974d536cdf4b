/*
 * Keeps each pooled ball in one of two states, parked or handed out, and dresses them all in the
 * player's ball. OnGetObject readies a ball and subscribes to its destruction; that event leads
 * through OnBallDestroyed back to DeActivateBall, which drops the subscription and parks the ball.
 * Both states hold the body still with the circle a trigger, and differ in the net sphere, the
 * parent and the subscription. The launch in TrainingBallControllerModule makes the circle solid.
 */
#include "tutorial/presentation/training/gameplay/TrainingBallPoolBehaviour.h"

#include "app/Config.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/LineRenderer.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/core/Log.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tutorial/presentation/training/gameplay/TrainingBallController.h"
#include "tutorial/presentation/training/gameplay/TrainingBallControllerComponents.h"
#include "tutorial/presentation/training/gameplay/TrainingFieldLookups.h"
#include "ui/assets/SpriteResourceProvider.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

constexpr const char* OWNER = "TrainingBallPoolBehaviour";

// Gives null for a pooled object without a ball controller and logs it under the calling step's
// name; callers then leave that object untouched.
TrainingBallController* BallOf(Platform::SceneObject& object, const char* step) {
    auto* ball = object.Get<TrainingBallController>();
    if (ball == nullptr) Platform::Log::Error("[{0}] - {1}: {2} is no ball", OWNER, step, object.Name());
    return ball;
}

// The ball's circle a trigger and its body kinematic and at rest: it touches nothing until the
// module launches it. A kinematic body keeps the velocity it flew with otherwise.
void HoldStill(Platform::SceneObject& ballObject) {
    if (auto* circle = ballObject.GetInChildren<Platform::CircleCollider>(true)) circle->SetTrigger(true);
    if (auto* body = ballObject.GetInChildren<Platform::RigidBody>(true)) {
        body->SetType(Platform::BodyType::Kinematic);
        body->SetVelocity({});
        body->SetAngularVelocity(0.0f);
    }
}

// Moves the sphere's own object, not the ball, so the ball's picture and body stay where they are.
void PlaceSphere(Platform::SceneObject& ballObject, Platform::Vec3 local, bool trigger) {
    if (auto* sphere = ballObject.GetInChildren<Platform::SphereCollider>(true)) {
        sphere->Object().GetTransform().SetLocalPosition(local);
        sphere->SetTrigger(trigger);
    }
}

}  // namespace

void TrainingBallPoolBehaviour::OnCreatePool() {
    // Puts new balls in the same parked state as returned ones; there is no subscription to drop
    // yet, and erasing a missing entry does nothing.
    for (Platform::SceneObject* object : PooledObjects()) DeActivateBall(*object);
}

void TrainingBallPoolBehaviour::OnGetObject(Platform::SceneObject& pooledObject) {
    ActivateBall(pooledObject);
}

void TrainingBallPoolBehaviour::ActivateBall(Platform::SceneObject& ballObject) {
    TrainingBallController* ball = BallOf(ballObject, "ActivateBall");
    if (ball == nullptr) return;
    if (Platform::Transform* body = ball->BallTransform()) {
        // Parking does not reset the ball's transform, so the place and turn left from the last
        // flight are cleared here. SpawnBall sets the real position afterwards.
        body->SetPosition(Platform::Vec3{});
        body->SetRotation(0.0f);
    }
    PlaceSphere(ballObject, SPHERE_IN_PLAY_POSITION, false);
    HoldStill(ballObject);
    // A ball handed out twice before it is shown is still heard once.
    Platform::Subscriptions& subscriptions = _ballSubscriptions[ball];
    // The map entry is made on first use and reused otherwise, so clearing it before adding keeps
    // one handler per ball.
    subscriptions.Clear();
    subscriptions.Add(ball->OnBallDestroyedEvent, this, &TrainingBallPoolBehaviour::OnBallDestroyed);
}

void TrainingBallPoolBehaviour::DeActivateBall(Platform::SceneObject& ballObject) {
    TrainingBallController* ball = BallOf(ballObject, "DeActivateBall");
    if (ball == nullptr) return;
    // Erasing the entry ends the subscription and keeps BallSubscriptionCount equal to the balls
    // out. When reached through OnBallDestroyed, this happens while the ball's own event is still
    // being raised.
    _ballSubscriptions.erase(ball);
    PlaceSphere(ballObject, SPHERE_PARKED_POSITION, true);
    HoldStill(ballObject);
    ballObject.SetParent(&Object(), true);
}

void TrainingBallPoolBehaviour::OnBallDestroyed(Core::KEventSender, const TrainingBallDestroyedEventArgs& e) {
    if (e.BallController != nullptr) DeActivateBall(e.BallController->Object());
}

// Picture and colour are looked up once and then applied to pooled balls, whether parked or out.
// The two are independent: without a sprite the balls keep their picture but can still get the
// colour, and the reverse. It has to run again after the player picks another ball.
void TrainingBallPoolBehaviour::LoadBallSprites() {
    const std::string id = TrainingFieldLookups::PlayerBallId();
    const auto sprite = Infrastructure::Services::SpriteResourceProvider::GetBallSmallSprite(id);
    const auto colour = App::Config::SLINGSHOT_BALL_ID_COLOR_DICTIONARY.find(id);
    if (colour == App::Config::SLINGSHOT_BALL_ID_COLOR_DICTIONARY.end())
        Platform::Log::Warning("[{0}] - LoadBallSprites: ball {1} has no band colour, the bands keep theirs",
                               OWNER, id);
    for (Platform::SceneObject* object : PooledObjects()) {
        TrainingBallController* ball = object->Get<TrainingBallController>();
        if (ball == nullptr) continue;
        if (sprite) {
            if (Platform::SpriteRenderer* image = ball->ImgBall()) image->SetSprite(sprite->name);
            // The mirror image takes the same sprite, or the floor would show a different ball.
            if (TrainingBallControllerReflectionComponent* mirror = ball->ReflectionComponent())
                if (Platform::SpriteRenderer* reflected = mirror->ImgBallReflected())
                    reflected->SetSprite(sprite->name);
        }
        TrainingBallControllerSlingshotComponent* slingshot = ball->SlingshotComponent();
        Platform::LineRenderer* inside = slingshot != nullptr ? slingshot->LineRendererInside() : nullptr;
        // Only the inside band is coloured by ball; the outside one is left as it is.
        if (inside != nullptr && colour != App::Config::SLINGSHOT_BALL_ID_COLOR_DICTIONARY.end())
            Extensions::KExtensions::SetFixedGradientColor(*inside, colour->second);
    }
}

}  // namespace Tessaly::Swishvale::Tutorial
