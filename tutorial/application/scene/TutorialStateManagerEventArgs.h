#pragma once

#include "framework/core/KEventArgs.h"
#include "tutorial/application/data/TutorialData.h"

// The tutorial scene's step machine events.
namespace Tessaly::Swishvale::Tutorial {

struct TutorialScenePartStartedEventArgs : Core::KEventArgs {};

struct TutorialScenePartFinishedEventArgs : Core::KEventArgs {
    // Ended by the skip button rather than after the last step.
    bool Skipped = false;
};

// The step record is a copy of the step table's.
struct TutorialScenePartStepStartedEventArgs : Core::KEventArgs {
    int ScenePartStepId = 0;
    Data::TutorialScenePartData Data;
};

struct TutorialScenePartStepFinishedEventArgs : Core::KEventArgs {
    int ScenePartStepId = 0;
    Data::TutorialScenePartData Data;
};

}  // namespace Tessaly::Swishvale::Tutorial
