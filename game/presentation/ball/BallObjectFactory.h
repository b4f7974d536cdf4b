#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/UserType.h"
#include "game/presentation/gameplay/CourtLayout.h"
#include "platform/core/Color.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class CircleCollider;
class SceneObject;
class SphereCollider;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Game {

class BallController;

// Builds the ball objects the ball pools hand out, and parks and dresses them.
//
//   Ball (BallController, BallFadeOutAnimationController, BallSpawnAnimationController,
//         PistonsSparkAnimationController, BallComboAnimationController,
//         GravityAnimationController, BallShakeAnimationController)
//     Body (RigidBody, CircleCollider, SpriteRenderer: the ball image)
//       NetCollider (SphereCollider: what the hoop nets feel)
//       ComboBallAnimation (AnimViewController, AnimationPlayer, SpriteRenderer)
//     Shadow (BallControllerShadowComponent, SpriteRenderer)
//     Reflection (BallControllerReflectionComponent, SpriteRenderer)
//     Slingshot (BallControllerSlingshotComponent)
//       LineOutside, LineInside (LineRenderer)
//     Pin, BallIndicatorAnimation (BallIndicatorAnimView), SlowMoAnimation
//       (SlowMoAnimationController; Dots), PistonsSpawnAnimation (PistonsSpawnAnimationController)
//     ImagePistons (AnimationPlayer: the pistons spark)
//     GravityAnimation (AnimViewController, AnimationPlayer; ImageGravity)
//     BallShakeAnimation (AnimationPlayer; ImgBall)
// Every animation object is hidden until its animation shows it.
class BallObjectFactory {
public:
    static constexpr const char* TEMPLATE_BALL_SPRITE = "Image_Ball_Small_0";
    static constexpr const char* SHADOW_SPRITE = "Image_Ball_Shadow";
    static constexpr const char* SMALL_BALL_SPRITE_PREFIX = "Image_Ball_Small_";
    // The object template the ball pools copy.
    static constexpr const char* TEMPLATE_NAME = "Ball";
    static constexpr const char* NET_COLLIDER_NAME = "NetCollider";
    // Where the net sphere waits while the ball is parked: far off the court's plane, so no
    // net ever meets a ball that is not in play.
    static constexpr Platform::Vec3 NET_COLLIDER_PARKED_POSITION{0.0f, 0.0f, 100.0f};
    // In play it sits just in front of the ball's body, where the nets hang.
    static constexpr Platform::Vec3 NET_COLLIDER_IN_PLAY_POSITION{0.0f, 0.0f, -0.1f};

    // One parked ball under `parent` (a root object when null), sized and surfaced by the
    // court's ball layout.
    static BallController* Create(Platform::SceneObject* parent, const CourtLayout::BallLayout& layout);
    // The same ball built on `root` (a template's root).
    static BallController* Build(Platform::SceneObject& root, const CourtLayout::BallLayout& layout);
    // Registers TEMPLATE_NAME as a ball of `layout`, replacing an earlier registration.
    static void RegisterTemplate(const CourtLayout::BallLayout& layout);

    // A waiting ball touches nothing: its body kinematic, its circle collider a trigger, its
    // net sphere a trigger far off the court, its object inactive, under `parent` when one is
    // given.
    static void Park(BallController& ball, Platform::SceneObject* parent = nullptr);
    // A ball about to be handed out for a spawn: its body at the world origin without
    // rotation, still kinematic with a trigger circle (the play field launches it), its net
    // sphere back in front of the body and solid. The object stays inactive.
    static void Unpark(BallController& ball);

    // The colliders of a ball object made here; nullptr for an object of another shape.
    static Platform::SphereCollider* SphereColliderOf(Platform::SceneObject& ballObject);
    static Platform::CircleCollider* CircleColliderOf(Platform::SceneObject& ballObject);
    // The skin of ball id `ballId`: the ball and reflection sprites and, for the player, the
    // inner slingshot line's colour. An id without a colour keeps the line's template colour.
    static void ApplySkin(BallController& ball, Common::UserType user, std::string_view ballId);

    // "#RRGGBB" (or "RRGGBB") as a colour; none for any other text.
    static std::optional<Platform::Color> ParseHexColor(std::string_view text);
};

}  // namespace Tessaly::Swishvale::Game
