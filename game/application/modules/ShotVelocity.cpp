/*
 * Computes launch velocities from a drag and from a target point, without keeping any state. A
 * drag's length scales its direction, a base velocity for the hoop side is added and the sum is
 * brought within the trajectory bounds. SnapVelocity works out the arc to a clean shot separately,
 * and NormalOrSnapped chooses between the player's own velocity and an assisted one that the
 * caller supplies.
 */
#include "game/application/modules/ShotVelocity.h"

#include <cmath>

#include "app/Config.h"
#include "game/application/modules/TrajectoryHelper.h"

namespace Tessaly::Swishvale::Game {

using App::Config;
using Platform::Vec2;
using Platform::Vec3;

namespace {
// The angles here are in degrees; SnapVelocity converts to radians before any trigonometry.
constexpr float UNDER_POINT_BASE_ANGLE = 60.0f;
constexpr float LEVEL_BASE_ANGLE = 45.0f;
constexpr float DISTANCE_ANGLE_FACTOR = 2.0f;
constexpr float MIN_ANGLE = 20.0f;
constexpr float MAX_ANGLE = 85.0f;
}  // namespace

// Each axis is scaled before the length is taken: a difference of (30, 80) with a ratio of (1,
// 0.5) gives 50.
float ShotVelocity::CalculateDragLength(Vec2 difference, Vec2 screenRatio) {
    const float x = difference.x * screenRatio.x;
    const float y = difference.y * screenRatio.y;
    return std::sqrt(x * x + y * y);
}

Vec2 ShotVelocity::BaseVelocity(Common::HoopSide side) {
    Vec2 direction = Config::BALL_DIRECTION_ON_FIRST_TOUCH;
    // Only x is mirrored, so both sides start with the same height and speed.
    if (side == Common::HoopSide::Right) direction.x = -direction.x;
    return direction * Config::BALL_VELOCITY_ON_FIRST_TOUCH;
}

Vec2 ShotVelocity::LaunchVelocity(Vec2 direction, float dragLength, Common::HoopSide side) {
    return LaunchVelocity(direction, dragLength, BaseVelocity(side), side);
}

Vec2 ShotVelocity::LaunchVelocity(Vec2 direction, float dragLength, Vec2 baseVelocity,
                                  Common::HoopSide side) {
    // With a drag length of 0 only the base velocity remains, and it still passes through the
    // bounds.
    const Vec2 velocity = direction * (dragLength * Config::BALL_FORCE_MULTIPLIER) + baseVelocity;
    return TrajectoryHelper::CalculateVelocityBetweenBounds(velocity, side,
                                                            Config::TRAJECTORY_BOUNDS_DEGREE_FROM_X_AXIS);
}

float ShotVelocity::CalculateAngle(bool isBallUnderPoint, float greatestHorizontalDistance, Vec2 direction) {
    // A ball under the point with a distance of 3 and direction.x of 6 gets 60 + 2 * 3 / 6 = 61
    // degrees.
    const float angle = (isBallUnderPoint ? UNDER_POINT_BASE_ANGLE : LEVEL_BASE_ANGLE) +
                        DISTANCE_ANGLE_FACTOR * greatestHorizontalDistance / direction.x;
    if (angle > MAX_ANGLE) return MAX_ANGLE;
    // Written so that NaN (0 / 0) lands on the lower limit too.
    return angle >= MIN_ANGLE ? angle : MIN_ANGLE;
}

Vec2 ShotVelocity::SnapVelocity(const SnapTarget& target) {
    const Vec3 toPoint = target.CleanShotPoint - target.BallPosition;
    const float degrees = CalculateAngle(target.BallPosition.y < target.CleanShotPoint.y,
                                         target.CleanShotPoint.x - target.FarXPosition, toPoint.XY());
    const float theta = degrees * Platform::DEG_TO_RAD;
    const float distance = toPoint.Length();
    const float tanTheta = std::tan(theta);
    // Limits of 20 to 85 degrees keep the tangent and sin(2 * theta) above zero, so neither
    // division breaks down. At 45 degrees, with a level point 4 away and gravity 10, the square is
    // 40 and the speed about 6.3.
    const float squaredSpeed = target.Gravity * (distance + toPoint.y / tanTheta) / std::sin(2.0f * theta);
    // A spot above and beyond the point asks for a negative square: there is no such arc,
    // and a NaN velocity must not reach the aim line or the ball.
    if (!(squaredSpeed >= 0.0f) || !std::isfinite(squaredSpeed)) return {};
    const float speed = std::sqrt(squaredSpeed);

    const Vec3 aim{toPoint.x, distance * tanTheta, toPoint.z};
    const float length = aim.Length();
    if (!(length > ZERO_LENGTH)) return {};
    return Vec2{aim.x / length, aim.y / length} * speed;
}

ShotVelocity::Result ShotVelocity::NormalOrSnapped(Vec2 own, Vec2 assisted, bool allowSnap, float tolerance) {
    // A zero assisted velocity means there is no assisted shot; snapping to it would drop
    // the ball where it stands.
    const bool isRealShot = assisted.Length() > ZERO_LENGTH;
    // Tested per axis, limit included: with a tolerance of 0.5, (3, 8) is close to (3.4, 7.6) but
    // not to (3.6, 8).
    const bool isClose =
        std::fabs(own.x - assisted.x) <= tolerance && std::fabs(own.y - assisted.y) <= tolerance;
    if (isClose && isRealShot && allowSnap) return {assisted, true};
    return {own, false};
}

ShotVelocity::Result ShotVelocity::Calculate(Vec2 direction, float dragLength, Common::HoopSide side,
                                             Vec2 assisted, bool allowSnap) {
    return NormalOrSnapped(LaunchVelocity(direction, dragLength, side), assisted, allowSnap);
}

}  // namespace Tessaly::Swishvale::Game
