/*
 * Takes a flying ball out of play once it has left this object's trigger zone; a ball that is
 * hidden or in another state than InAir is left alone.
 */
#include "tutorial/presentation/scene/gameplay/TutorialBallDestroyer.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "tutorial/presentation/scene/gameplay/TutorialBall.h"

namespace Tessaly::Swishvale::Tutorial {

void TutorialBallDestroyer::OnContactEnded(const Platform::Collision& collision) {
    if (collision.other == nullptr || collision.self == nullptr) return;
    TutorialBall* ball = collision.other->Object().GetInParent<TutorialBall>();
    if (ball == nullptr || !ball->Visible() || ball->State != Game::BallState::InAir) return;
    if (const Platform::Transform* body = ball->BallTransform()) {
        const Platform::Vec3 centre = body->Position();
        // A contact can end while the ball's centre is still inside the zone; such a ball stays in
        // play.
        if (collision.self->OverlapPoint({centre.x, centre.y})) return;
    }
    ball->Destroy();
}

}  // namespace Tessaly::Swishvale::Tutorial
