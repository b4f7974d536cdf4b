#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/HoopSide.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Color.h"
#include "platform/render/SpriteShape.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class SceneObject;
class SpriteRenderer;
class WorldText;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextMeshComponent;
}

namespace Tessaly::Swishvale::Game {

struct CourtLayout;

// The play fields of the seven courts, "GameplayView_1" to "GameplayView_7": object templates
// built from the one court layout at the world origin. Every court has the same geometry.
//
//   Ground (GroundController)
//     Floor                                  unit collider scaled to the floor's size
//     Environment/LeftHoopStand, RightHoopStand
//   Hoops/LeftHoop, Hoops/RightHoop          placed at their ring's centre (HoopController)
//     RimContainer/Rim                       the drawn ring
//     ColliderContainer/LeftCollider, RightCollider   rim circles, left = smaller x; the one at
//                                            the backboard is the inner rim
//     Backboard, CleanShotPoint, BankShotPoint
//     ComboRimAnim                           the combo streak's rim effect, off until a streak
//     NetContainer, Net                      the net's drawing and the net cloth
//     HoopBlock/Content/Block                the block raised against this hoop
//     ComboPointAnimation/AnimationContainer the streak's extra point
//     BlindTestAnimation/Splash, Multiplier2xAnimation/Badge   the card effects (animators)
//     MagnetAnimation/AnimationContainer/MagnetRange           the magnet's range trigger
//     MagnetAnimation/AboveHoopTarget, UnderHoopTarget         where its pull leads
//     CleanShotAnimation/TxtExtraScore, AmountContainer/Circle the clean-shot bonus
//     HoopSideAnimation/Content/ImgShootHere "shoot here" in the first matches
//     (the hoop's object also carries its nine animation controllers)
//   BallSpawnArea (BallSpawnAreaController)
//   ShootArea (ShootAreaController)
//     LeftHoopShootLines/OnePtShootLine, TwoPtsShootLine, ThreePtsShootLine
//     RightHoopShootLines/...
//     FreeZone/FreeZoneShootLine, FreeZone/TxtFreeZoneBallPoint
//     Locked3PtsMarking/LeftSide, RightSide  the locked three-point spots (Locked3PtsAnimationController)
//   BallRemovalZone (BallDestroyController)  trigger around every ball that can still score
//   Balls (GameplayBallControllerModule)     the ball holder, at the field's origin
// The root carries GameplayView; Hoops carries GameplayHoopControllerModule.
class GameplayViewTemplate {
public:
    static constexpr const char* NAME_PREFIX = "GameplayView_";
    // Everything drawn on the court, the balls included, sorts in this layer.
    static constexpr const char* SORTING_LAYER = "Gameplay";
    static constexpr std::array<const char*, 7> COURT_IDS{"1", "2", "3", "4", "5", "6", "7"};

    // The template's name for a court id.
    static std::string Name(std::string_view courtId);
    // The screen template of `courtId`'s play field, for the MVC factory to place.
    static Tessaly::Mvc::KViewTemplate Template(std::string_view courtId);
    // Registers the seven templates (replacing earlier ones of those names).
    static void Register();
    // Builds the play field of `courtId` under `root`; with a missing or broken layout file
    // the root stays empty (the fault is logged by the layout).
    static void Build(Platform::SceneObject& root, std::string_view courtId);
    static void Build(Platform::SceneObject& root, std::string_view courtId, const CourtLayout& layout);

    // A child of `parent` called `name`, at `localPosition` from it.
    static Platform::SceneObject& AddChild(Platform::SceneObject& parent, std::string name,
                                           Platform::Vec2 localPosition = {});
    // A world text on `object` in the court's sorting layer at `order`.
    static Platform::WorldText* AddText(Platform::SceneObject& object, std::string text, float size,
                                        Platform::Color color, int order);
    // A bordered world text `name` at `position`: a copy in `border` ("Border") `borderOffset`
    // away at `order` and the face copy ("Face") over it, both showing `text`.
    static Components::UI::BorderedTextMeshComponent* AddBorderedText(
        Platform::SceneObject& parent, std::string name, Platform::Vec2 position, std::string text,
        float size, Platform::Color face, Platform::Color border, Platform::Vec2 borderOffset, int order);
    // A placeholder sprite of the court on `object`: drawn in `color` as `shape` (or the form
    // its name calls for), in the court's sorting layer at `order`.
    static Platform::SpriteRenderer* AddSprite(Platform::SceneObject& object, const char* sprite,
                                               Platform::Vec2 size, Platform::Color color, int order,
                                               Platform::SpriteShape shape = Platform::SpriteShape::Rect);

    // The path of a hoop under the play field's root.
    static std::string HoopPath(Common::HoopSide side);
};

}  // namespace Tessaly::Swishvale::Game
