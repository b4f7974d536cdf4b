#pragma once

#include "game/presentation/gameplay/CourtLayout.h"

namespace Tessaly::Platform {
class Scene;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Tutorial {

class TrainingBallController;
class TrainingGameplayView;

// The training screen's template builds its play field through these: the court layout
// ("Data/Court/CourtLayout") at the world origin with both hoops (the player's side shows),
// and the match ball's size and physics.
//
//   TrainingGameplayView (TrainingGameplayView)
//     Ground (TrainingGroundController): Floor
//     Hoops (TrainingGameplayHoopControllerModule)
//       LeftHoop, RightHoop (TrainingHoopController, TrainingHoopShakeAnimationController)
//         RimContainer/Rim                      the drawn ring, swung by an outside-rim hit
//         ColliderContainer/LeftCollider        rim circle at the smaller x
//         ColliderContainer/RightCollider       rim circle at the greater x
//         Backboard, Stairs (the stand), CleanShotPoint, BankShotPoint, Net (NetCloth)
//         CleanShotAnimation (AnimViewController)   TxtCleanShot
//     BallSpawnArea (TrainingBallSpawnAreaController)
//     ShootArea (TrainingShootAreaController)
//       LeftHoopShootLines/OnePtShootLine, TwoPtsShootLine, ThreePtsShootLine
//       RightHoopShootLines/...
//     BallRemovalZone (TrainingBallDestroyController)
//     Balls (TrainingBallControllerModule)      the ball holder, at the field's origin
//     GameplayTrajectoryView, SnapView          the aim line and the snap line
struct TrainingGameplayLayout {
    TrainingGameplayLayout() = delete;

    static constexpr const char* BALL_TEMPLATE_NAME = "TrainingBall";
    static constexpr int NET_SLOT_COUNT = 12;

    // The play field under `parent`. With a missing or broken layout file the view has no
    // parts (the layout logs the fault).
    static TrainingGameplayView& BuildGameplayView(Platform::SceneObject& parent);
    static TrainingGameplayView& BuildGameplayView(Platform::SceneObject& parent,
                                                   const Game::CourtLayout& layout);
    // The scene's ball pool, a root of the scene, filled as it is placed; it registers the
    // ball's object template first.
    static void PlacePoolContainer(Platform::Scene& scene);

    // The ball object the pool copies, built on `root`.
    static TrainingBallController* BuildBall(Platform::SceneObject& root,
                                             const Game::CourtLayout::BallLayout& ball);
    static void RegisterBallTemplate(const Game::CourtLayout::BallLayout& ball);
};

}  // namespace Tessaly::Swishvale::Tutorial
