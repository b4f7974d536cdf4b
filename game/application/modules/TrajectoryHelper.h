#pragma once

#include "common/HoopSide.h"
#include "platform/scene/Math.h"

namespace Tessaly::Swishvale::Game {

// Keeps a launch velocity out of the sector that points away from the user's hoop and
// low: the match's shot and the training mode's both pass through it.
class TrajectoryHelper {
public:
    TrajectoryHelper() = delete;

    // `limit` in degrees above the horizontal. A velocity pointing away from the hoop of
    // `side` at less than `limit` above the horizontal, or down to 45 - limit/2 below it, is
    // turned to exactly `limit` above the horizontal, speed kept; one pointing further down on
    // that side, short of straight down, loses its horizontal part. Any other velocity, and
    // any other side value, comes back unchanged.
    static Platform::Vec2 CalculateVelocityBetweenBounds(Platform::Vec2 velocity, Common::HoopSide side,
                                                         float limit);
};

}  // namespace Tessaly::Swishvale::Game
