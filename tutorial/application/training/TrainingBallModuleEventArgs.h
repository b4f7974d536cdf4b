#pragma once

#include "common/BallPoint.h"
#include "framework/core/KEventArgs.h"
#include "platform/scene/Math.h"

namespace Tessaly::Swishvale::Tutorial {

// A new ball is to be placed at SpawnPosition (world, z 0), in the zone ScoreValue.
struct TrainingBallSpawnRequestedEventArgs : Core::KEventArgs {
    Platform::Vec3 SpawnPosition;
    Common::BallPoint ScoreValue = Common::BallPoint::OnePt;
};

// The waiting ball becomes shootable.
struct TrainingBallPrepareRequestedEventArgs : Core::KEventArgs {};

// The waiting ball is to be launched at Velocity (m/s).
struct TrainingBallShotRequestedEventArgs : Core::KEventArgs {
    Platform::Vec2 Velocity;
};

// The aim changed during a drag: Velocity and its direction (unit, z 0; zero for no velocity).
struct TrainingBallVelocityCalculatedEventArgs : Core::KEventArgs {
    Platform::Vec3 Direction;
    Platform::Vec2 Velocity;
};

// Whether the current aim is snapped onto the assisted velocity.
struct TrainingBallSnapStateChangedEventArgs : Core::KEventArgs {
    bool IsSnapped = false;
};

}  // namespace Tessaly::Swishvale::Tutorial
