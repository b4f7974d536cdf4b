/*
 * Ends a ball's flight once its centre has left the trigger that this behaviour gets contacts for,
 * and ignores exits that no longer fit the ball's state.
 */
#include "game/presentation/gameplay/BallDestroyController.h"

#include "game/presentation/ball/BallController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Tessaly::Swishvale::Game {

void BallDestroyController::OnTriggerExit(const Platform::Collision& collision) {
    if (collision.other == nullptr || collision.self == nullptr) return;
    // The collider may sit on a child of the ball, hence the search upwards; anything that is not
    // a ball ends at the null check.
    BallController* ball = collision.other->Object().GetInParent<BallController>();
    if (ball == nullptr || ball->Data() == nullptr || !ball->Visible()) return;
    // A stale exit: the ball was parked or re-used, or still sits inside the zone.
    if (ball->State != BallState::InAir) return;
    const Platform::Transform* body = ball->BallTransform();
    if (body == nullptr) return;
    const Platform::Vec3 centre = body->Position();
    if (collision.self->OverlapPoint({centre.x, centre.y})) return;
    ball->Destroy();
}

}  // namespace Tessaly::Swishvale::Game
