/*
 * Destroys a ball in flight once it has left the zone, taking trigger and solid contacts through
 * the same checks.
 */
#include "tutorial/presentation/training/gameplay/TrainingBallDestroyController.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tutorial/presentation/training/gameplay/TrainingBallController.h"

namespace Tessaly::Swishvale::Tutorial {

void TrainingBallDestroyController::OnContactEnded(const Platform::Collision& collision) {
    if (collision.other == nullptr || collision.self == nullptr) return;
    // The touching collider may sit on a child of the ball, so the controller is sought upward.
    TrainingBallController* ball = collision.other->Object().GetInParent<TrainingBallController>();
    if (ball == nullptr || !ball->Visible() || ball->State != Game::BallState::InAir) return;
    if (const Platform::Transform* body = ball->BallTransform()) {
        const Platform::Vec3 centre = body->Position();
        // Still inside, so the contact ended for another reason than leaving.
        if (collision.self->OverlapPoint({centre.x, centre.y})) return;
    }
    ball->Destroy();
}

}  // namespace Tessaly::Swishvale::Tutorial
