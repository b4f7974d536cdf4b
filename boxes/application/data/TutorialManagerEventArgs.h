#pragma once

#include "common/TutorialPartId.h"
#include "framework/core/KEventArgs.h"

namespace Tessaly::Swishvale::Data {
struct TutorialBoxPartStepData;
struct TutorialPlayNormalModePartStepData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

// What the tutorial manager reports as its parts and steps start and finish. The box views
// below the tutorial follow the Box part's reports.

struct TutorialPartStartedEventArgs : Core::KEventArgs {
    explicit TutorialPartStartedEventArgs(Common::TutorialPartId partId) : PartId(partId) {}
    Common::TutorialPartId PartId;
};

struct TutorialPartFinishedEventArgs : Core::KEventArgs {
    explicit TutorialPartFinishedEventArgs(Common::TutorialPartId partId) : PartId(partId) {}
    Common::TutorialPartId PartId;
};

// The step records are the live ones of the Tutorial repository, not copies.
struct TutorialBoxPartStepStartedEventArgs : Core::KEventArgs {
    explicit TutorialBoxPartStepStartedEventArgs(Data::TutorialBoxPartStepData& stepData)
        : StepData(stepData) {}
    Data::TutorialBoxPartStepData& StepData;
};

struct TutorialBoxPartStepFinishedEventArgs : Core::KEventArgs {
    explicit TutorialBoxPartStepFinishedEventArgs(Data::TutorialBoxPartStepData& stepData)
        : StepData(stepData) {}
    Data::TutorialBoxPartStepData& StepData;
};

struct TutorialPlayNormalModePartStepStartedEventArgs : Core::KEventArgs {
    explicit TutorialPlayNormalModePartStepStartedEventArgs(
        Data::TutorialPlayNormalModePartStepData& stepData)
        : StepData(stepData) {}
    Data::TutorialPlayNormalModePartStepData& StepData;
};

struct TutorialPlayNormalModePartStepFinishedEventArgs : Core::KEventArgs {
    explicit TutorialPlayNormalModePartStepFinishedEventArgs(
        Data::TutorialPlayNormalModePartStepData& stepData)
        : StepData(stepData) {}
    Data::TutorialPlayNormalModePartStepData& StepData;
};

}  // namespace Tessaly::Swishvale::Application::Managers
