#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/UserType.h"
#include "game/presentation/gameplay/CourtLayout.h"
#include "platform/core/Color.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Game {

class BallController;

// Builds the ball objects the ball pools hand out, and parks and dresses them.
//
//   Ball (BallController)
//     Body (RigidBody, CircleCollider, SpriteRenderer: the ball image)
//     Shadow (BallControllerShadowComponent, SpriteRenderer)
//     Reflection (BallControllerReflectionComponent, SpriteRenderer)
//     Slingshot (BallControllerSlingshotComponent)
//       LineOutside, LineInside (LineRenderer)
class BallObjectFactory {
public:
    static constexpr const char* SORTING_LAYER = "Gameplay";
    static constexpr const char* TEMPLATE_BALL_SPRITE = "Image_Ball_Small_0";
    static constexpr const char* SHADOW_SPRITE = "Image_Ball_Shadow";
    static constexpr const char* SMALL_BALL_SPRITE_PREFIX = "Image_Ball_Small_";

    // One parked ball under `parent` (a root object when null), sized and surfaced by the
    // court's ball layout.
    static BallController* Create(Platform::SceneObject* parent, const CourtLayout::BallLayout& layout);
    // A waiting ball touches nothing: its body kinematic, its collider a trigger, its object
    // inactive, under `parent` when one is given.
    static void Park(BallController& ball, Platform::SceneObject* parent = nullptr);
    // The skin of ball id `ballId`: the ball and reflection sprites and, for the player, the
    // inner slingshot line's colour. An id without a colour keeps the line's template colour.
    static void ApplySkin(BallController& ball, Common::UserType user, std::string_view ballId);

    // "#RRGGBB" (or "RRGGBB") as a colour; none for any other text.
    static std::optional<Platform::Color> ParseHexColor(std::string_view text);
};

}  // namespace Tessaly::Swishvale::Game
