#pragma once

#include <vector>

#include "game/presentation/gameplay/CourtLayout.h"
#include "tutorial/application/scene/TutorialSpawnAreaData.h"

namespace Tessaly::Platform {
class Scene;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Tutorial {

class TutorialBall;
class TutorialBallSpawnFieldsContainer;
class TutorialGameplayView;

// The tutorial screen's template builds its play field through these: the right half of the
// court layout ("Data/Court/CourtLayout", mirrored) at the world origin, with the match
// ball's size and physics.
//
//   TutorialGameplayView (TutorialGameplayView)
//     Ground (TutorialGroundContainer): Floor, Stairs (the hoop's stand)
//     ShootLines (TutorialShootLineContainer): OnePtShootLine, TwoPtsShootLine, ThreePtsShootLine
//     Balls (TutorialBallContainer)           the balls' holder, at the field's origin
//     Hoop (TutorialHoop)                     at the ring's centre
//       RimContainer/Rim                      the drawn ring, swung by an outside-rim hit
//       ColliderContainer/LeftCollider        the rim circle at the greater x (the board's: inside rim)
//       ColliderContainer/RightCollider       the front rim circle (outside rim)
//       Backboard, CleanShotPoint, BankShotPoint, Net (NetCloth)
//       ScoreContainer/TxtScore               the points floated after a Score step
//     BallDestroyer (TutorialBallDestroyer)   trigger round everywhere a ball can still score
//     TutorialTrajectoryView, SnapView        the aim line and the scoring guide line
struct TutorialGameplayLayout {
    TutorialGameplayLayout() = delete;

    static constexpr const char* BALL_TEMPLATE_NAME = "TutorialBall";
    static constexpr int NET_SLOT_COUNT = 6;

    // The play field under `parent`: ground, shoot lines, ball container, hoop with its net,
    // the aim line and the guide line. With a missing or broken layout file the view has no
    // parts (the layout logs the fault).
    static TutorialGameplayView& BuildGameplayView(Platform::SceneObject& parent);
    static TutorialGameplayView& BuildGameplayView(Platform::SceneObject& parent,
                                                   const Game::CourtLayout& layout);
    // The three spawn points, one per ball value.
    static TutorialBallSpawnFieldsContainer& BuildBallSpawnFields(Platform::SceneObject& parent);
    // One spawn point per value: the middle of its zone of the right half, at the middle of
    // the spawn band.
    static std::vector<TutorialSpawnAreaData> SpawnAreas(const Game::CourtLayout& layout);
    // The scene's ball pool, a root of the scene, filled as it is placed; it registers the
    // ball's object template first.
    static void PlacePoolContainer(Platform::Scene& scene);

    // The ball object the pool copies, built on `root`.
    static TutorialBall* BuildBall(Platform::SceneObject& root, const Game::CourtLayout::BallLayout& ball);
    static void RegisterBallTemplate(const Game::CourtLayout::BallLayout& ball);
};

}  // namespace Tessaly::Swishvale::Tutorial
