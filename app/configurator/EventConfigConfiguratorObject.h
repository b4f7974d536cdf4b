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

    // The shapes both events ship with, on [0, 1]: Linear x, InCubic x^3 and OutCubic
    // 1 - (1 - x)^3. Each is one Hermite segment whose end slopes make it that cubic exactly.
    static EventConfigConfiguratorObject Shipped() {
        using Platform::AnimationCurve;
        using Platform::Keyframe;
        EventConfigConfiguratorObject set;
        set.TypeCurveMapList.push_back(
            {Data::KingsCupCurveType::Linear, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)});
        set.TypeCurveMapList.push_back(
            {Data::KingsCupCurveType::InCubic,
             AnimationCurve({Keyframe{0.0f, 0.0f, 0.0f, 0.0f}, Keyframe{1.0f, 1.0f, 3.0f, 3.0f}})});
        set.TypeCurveMapList.push_back(
            {Data::KingsCupCurveType::OutCubic,
             AnimationCurve({Keyframe{0.0f, 0.0f, 3.0f, 3.0f}, Keyframe{1.0f, 1.0f, 0.0f, 0.0f}})});
        return set;
    }
};

}  // namespace Tessaly::Swishvale::App
