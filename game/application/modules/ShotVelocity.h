#pragma once

#include "app/Config.h"
#include "common/HoopSide.h"
#include "platform/scene/Math.h"

namespace Tessaly::Swishvale::Game {

// The player's shot as arithmetic only: the drag in reference pixels, the launch velocity
// (base push toward the hoop side, drag on top, bent back inside the angular limits) and the
// assisted velocity that drops the ball through the hoop's clean-shot point. Nothing here
// reads the match scene, so the tutorial, the tests and the physics test use it as the match
// does; the ball module gathers the inputs and raises the events.
class ShotVelocity {
public:
    ShotVelocity() = delete;

    // A normalised vector at most this long counts as zero.
    static constexpr float ZERO_LENGTH = 1e-5f;

    // Where the assisted shot aims from and at, all in play-field world units.
    struct SnapTarget {
        Platform::Vec3 CleanShotPoint;  // the hoop's clean-shot point
        Platform::Vec3 BallPosition;    // the player's last spawned ball
        float FarXPosition = 0.0f;      // far edge of the hoop side's three-point zone
        float Gravity = 9.81f;          // length of the world's gravity vector
    };

    struct Result {
        Platform::Vec2 Velocity;
        bool IsSnapped = false;
    };

    // Screen-pixel touch difference -> drag length in reference pixels (1920 x 1080), with
    // `screenRatio` = reference size / screen size per axis.
    static float CalculateDragLength(Platform::Vec2 difference, Platform::Vec2 screenRatio);

    // The push a release with no drag gets: 12 along (-0.2, 0.8), x mirrored for Right.
    static Platform::Vec2 BaseVelocity(Common::HoopSide side);

    // The player's own velocity for a pull direction and drag length, inside the limits.
    static Platform::Vec2 LaunchVelocity(Platform::Vec2 direction, float dragLength, Common::HoopSide side);
    // The same from `baseVelocity` in place of the side's base push (training pushes every
    // shot along the unmirrored base, whichever side its hoop is on).
    static Platform::Vec2 LaunchVelocity(Platform::Vec2 direction, float dragLength,
                                         Platform::Vec2 baseVelocity, Common::HoopSide side);

    // Launch angle in degrees for the assisted shot: steeper from below the point and nearer
    // the hoop, kept within [20, 85] (an undefined ratio gives 20).
    static float CalculateAngle(bool isBallUnderPoint, float greatestHorizontalDistance,
                                Platform::Vec2 direction);

    // The assisted velocity. The zero vector when no such shot exists (the ball on the point,
    // or a spot above and past it where the arc has no real speed): it never snaps.
    static Platform::Vec2 SnapVelocity(const SnapTarget& target);

    // `assisted` when assistance is allowed, it is a real shot and `own` lies within
    // `tolerance` of it in both components (NaN never does); else `own`.
    static Result NormalOrSnapped(Platform::Vec2 own, Platform::Vec2 assisted, bool allowSnap,
                                  float tolerance = App::Config::SNAP_DISTANCE);

    // The whole held-touch step: own velocity, then the snap choice against `assisted`.
    static Result Calculate(Platform::Vec2 direction, float dragLength, Common::HoopSide side,
                            Platform::Vec2 assisted, bool allowSnap);
};

}  // namespace Tessaly::Swishvale::Game
