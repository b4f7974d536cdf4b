#pragma once

#include "platform/scene/Math.h"
#include "tutorial/application/data/TutorialData.h"

namespace Tessaly::Swishvale::Tutorial {

// One spawn point of the tutorial scene, placed in the scene: where a ball of that value
// appears. The scene holds one per value; lookups take the first with the wanted value.
struct TutorialSpawnAreaData {
    Data::TutorialBallPoint BallPoint = Data::TutorialBallPoint::OnePt;
    // World units.
    Platform::Vec2 Position;
};

}  // namespace Tessaly::Swishvale::Tutorial
