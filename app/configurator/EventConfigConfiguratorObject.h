#pragma once

#include <vector>

#include "common/KingsCupCurveType.h"
#include "platform/animation/AnimationCurve.h"

namespace Tessaly::Swishvale::App {

// One designer-drawn shape of a simulated leaderboard: the curve maps a position from 0 to 1
// to a value.
struct EventConfigTypeCurveMap {
    Data::KingsCupCurveType Type = Data::KingsCupCurveType::Linear;
    Platform::AnimationCurve Curve;
};

// The curve set one leaderboard event (King's Cup or GOAT) fills its simulated players from.
// The event module takes the entries whose Type is one of the two curve types its event
// configuration names; more than one entry may share a Type.
struct EventConfigConfiguratorObject {
    std::vector<EventConfigTypeCurveMap> TypeCurveMapList;
};

}  // namespace Tessaly::Swishvale::App
