/*
 * Finds the velocity's angle within one turn, then keeps, lifts or flattens it by sectors mirrored
 * for the two hoop sides.
 */
#include "game/application/modules/TrajectoryHelper.h"

#include <cmath>

namespace Tessaly::Swishvale::Game {

using Platform::Vec2;

Vec2 TrajectoryHelper::CalculateVelocityBetweenBounds(Vec2 velocity, Common::HoopSide side, float limit) {
    // Degrees in double so the sector edges do not move with float rounding of atan2.
    double angle = std::atan2(static_cast<double>(velocity.y), static_cast<double>(velocity.x)) * 180.0 /
                   3.14159265358979323846;
    while (angle < 0.0) angle += 360.0;
    while (angle > 360.0) angle -= 360.0;
    const float speed = velocity.Length();
    const float limitRad = limit * Platform::DEG_TO_RAD;

    switch (side) {
        case Common::HoopSide::Left: {
            // Midway between straight down and the limit one turn on: limit 20 gives 325, which is
            // 35 degrees below the horizontal.
            const double bound = (limit + 270.0 + 360.0) / 2.0;
            // This sector wraps through 0, so the two tests are joined by "or": with limit 20,
            // both 330 and 10 are lifted to 20.
            if (angle >= bound || angle < limit) return Vec2{std::cos(limitRad), std::sin(limitRad)} * speed;
            if (angle > 270.0 && angle < bound) return {0.0f, velocity.y};
            return velocity;
        }
        case Common::HoopSide::Right: {
            const double bound = (180.0 - limit + 270.0) / 2.0;
            if (angle > 180.0 - limit && angle <= bound) {
                return Vec2{-std::cos(limitRad), std::sin(limitRad)} * speed;
            }
            if (angle > bound && angle < 270.0) return {0.0f, velocity.y};
            return velocity;
        }
    }
    return velocity;
}

}  // namespace Tessaly::Swishvale::Game
