#pragma once

#include <cmath>

#include "common/HoopSide.h"
#include "platform/scene/Math.h"

// The court's spawn geometry, set on each court's play field: per hoop side the x ranges of
// the one-, two- and three-point zones, one shared y band, and per hoop side the fixed spot of
// a running locked-three card. x and y are play-field world coordinates; the two hoop sides'
// bands mirror each other across x = 0.
namespace Tessaly::Swishvale::Game {

// One zone's edges: the one nearer the hoop and the one farther from it.
struct ShootLineData {
    float CloseXPosition = 0.0f;
    float FarXPosition = 0.0f;
};

struct HorizontalSpawnAreaData {
    Common::HoopSide HoopSide = Common::HoopSide::Left;
    ShootLineData OnePtSpawnArea;
    ShootLineData TwoPtSpawnArea;
    ShootLineData ThreePtSpawnArea;

    // From the near edge of the one-point zone to the far edge of the three-point zone.
    float TotalHorizontalArea() const {
        return std::fabs(ThreePtSpawnArea.FarXPosition - OnePtSpawnArea.CloseXPosition);
    }
};

struct VerticalSpawnAreaData {
    float LowerYPosition = 0.0f;
    float HigherYPosition = 0.0f;
};

struct Locked3PtsSpawnAreaData {
    Common::HoopSide HoopSide = Common::HoopSide::Left;
    Platform::Vec2 SpawnPosition;
};

}  // namespace Tessaly::Swishvale::Game
