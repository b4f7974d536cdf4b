#pragma once

#include "framework/core/KEventArgs.h"
#include "platform/scene/Math.h"
#include "tutorial/application/data/TutorialData.h"

// The tutorial ball module's events.
namespace Tessaly::Swishvale::Tutorial {

struct TutorialGameBallSpawnRequestedEventArgs : Core::KEventArgs {
    // World position of the spawn area; z is 0.
    Platform::Vec3 SpawnPosition;
    Data::TutorialBallPoint ScoreValue = Data::TutorialBallPoint::OnePt;
};

struct TutorialGameBallPrepareRequestedEventArgs : Core::KEventArgs {
    Data::TutorialBallPoint ScoreValue = Data::TutorialBallPoint::OnePt;
};

struct TutorialGameBallShotRequestedEventArgs : Core::KEventArgs {
    Platform::Vec2 Velocity;
};

struct TutorialGameBallVelocityCalculatedEventArgs : Core::KEventArgs {
    // Unit vector of the velocity (z 0); zero for a velocity of (nearly) no length.
    Platform::Vec3 Direction;
    Platform::Vec2 Velocity;
};

struct TutorialGameBallSnapStateChangedEventArgs : Core::KEventArgs {
    bool IsSnapped = false;
};

struct TutorialScoreChangedEventArgs : Core::KEventArgs {
    // The basket's points, without the combo bonus.
    int Point = 0;
};

struct TutorialComboCountUpdatedEventArgs : Core::KEventArgs {
    int ComboCount = 0;
};

}  // namespace Tessaly::Swishvale::Tutorial
