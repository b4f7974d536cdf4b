#pragma once

#include "framework/core/KEventArgs.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/Math.h"

// The slingshot pointer's events. Both drag vectors point from the finger back to where the
// press began: the ball flies opposite to the pull.
namespace Tessaly::Swishvale::Game {

enum class TouchState : int { Idle = 0, Touching = 1 };
TESSALY_ENUM_NAMES(TouchState, Idle, Touching)

struct LeftMouseButtonClickedEventArgs : Core::KEventArgs {
    // Screen pixels of the accepted press.
    Platform::Vec2 FirstTouchPosition;
};

struct LeftMouseButtonDownEventArgs : Core::KEventArgs {
    // Unit vector from the pointer to the press position; zero when they (nearly) meet.
    Platform::Vec2 DirectionNormalized;
    // Press position minus pointer position, pixels.
    Platform::Vec2 TouchPositionDifference;
};

struct LeftMouseButtonReleasedEventArgs : Core::KEventArgs {};

}  // namespace Tessaly::Swishvale::Game
