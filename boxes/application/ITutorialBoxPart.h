#pragma once

#include "boxes/application/data/TutorialManagerEventArgs.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Data {
struct TimedBoxData;
}

namespace Tessaly::Swishvale::Application::Managers {

// What the box popup and the box slots ask of the tutorial manager (`Tutorial` of the app
// manager container), which lives above them: the tutorial box, the Box part's operations and
// the reports that change what the slots show. They reach the slot's manager as this interface
// (`App::NeedAs<App::AppManagerSlot::Tutorial, ITutorialBoxPart>`), which writes the one skip
// line naming "TutorialManager" while the slot is empty.
class ITutorialBoxPart {
public:
    virtual ~ITutorialBoxPart() = default;

    // The Box repository's tutorial box; null when none exists.
    virtual Data::TimedBoxData* TutorialBoxData() const = 0;

    // Each operation follows its Allow check; the checks answer false once the box is gone or
    // while the step is not running.
    virtual void CompleteBoxPartTutorialStep() = 0;
    virtual bool AllowStartUnlockProcessTutorialBox() = 0;
    virtual void StartUnlockProcessTutorialBox() = 0;
    virtual bool AllowSkipUnlockProcessTutorialBox() = 0;
    virtual void SkipUnlockProcessTutorialBox() = 0;
    virtual bool AllowOpenTutorialBox() = 0;
    virtual void OpenTutorialBox() = 0;

    // A part started.
    virtual Core::KEventHandler<TutorialPartStartedEventArgs>& TutorialPartStartedEvent() = 0;
    // A Box step finished.
    virtual Core::KEventHandler<TutorialBoxPartStepFinishedEventArgs>& TutorialBoxPartStepFinishedEvent() = 0;
    // The scene part's coins and gems were granted.
    virtual Core::KEventHandler<>& TutorialBoxInitialRewardsGivenEvent() = 0;
};

}  // namespace Tessaly::Swishvale::Application::Managers
