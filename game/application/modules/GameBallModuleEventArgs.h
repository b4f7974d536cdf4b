#pragma once

#include "common/BallPoint.h"
#include "common/UserType.h"
#include "framework/core/KEventArgs.h"
#include "platform/scene/Math.h"

// The ball module's event records. A listener uses a spawn record only while its event
// runs: the module may later mirror the same record for the other user.
namespace Tessaly::Swishvale::Game {

struct GameBallSpawnRequestedEventArgs : Core::KEventArgs {
    Common::UserType UserType = Common::UserType::Player;
    Platform::Vec3 SpawnPosition;  // play-field world position, z always 0
    Common::BallPoint ScoreValue = Common::BallPoint::OnePt;
};

struct GameBallPrepareRequestedEventArgs : Core::KEventArgs {
    Common::UserType UserType = Common::UserType::Player;
};

struct GameBallShotRequestedEventArgs : Core::KEventArgs {
    Common::UserType UserType = Common::UserType::Player;
    Platform::Vec2 Velocity;
};

struct GameBallVelocityCalculatedEventArgs : Core::KEventArgs {
    Platform::Vec3 Direction;  // unit length, z 0; zero for a zero velocity
    Platform::Vec2 Velocity;
};

struct GameBallSnapStateChangedEventArgs : Core::KEventArgs {
    bool IsSnapped = false;
};

}  // namespace Tessaly::Swishvale::Game
