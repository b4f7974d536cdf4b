#pragma once

#include "common/TutorialPartId.h"
#include "framework/core/KEventHandler.h"

namespace Tessaly::Swishvale::Application::Helpers {

// The tutorial gate: where the player stands in the tutorial, read from the Tutorial
// repository's live progress (unsaved changes included) on every call. Features hold back
// what waits for a part with the part queries; lobby and box views ask the step queries
// whether a tap counts as a tutorial step.
//
// A step query finds the first step of that id in its part's list and looks at that step
// alone, not at its part. An unknown part id, an absent step id or an absent part answers
// false. While the repository is not loaded every query answers false, with the shared skip
// line naming `caller`.
class TutorialHelper {
public:
    TutorialHelper() = delete;

    // The fixed id of the tutorial box, "tutorial_box".
    static const char* GetTutorialBoxId();

    // Whether the progress is loaded: while it is not, false with the shared skip line naming
    // `caller` and `step`.
    static bool IsProgressLoaded(const char* caller, const char* step);

    static bool IsPartWaiting(Common::TutorialPartId partId, const char* caller);
    static bool IsPartInProgress(Common::TutorialPartId partId, const char* caller);
    static bool IsPartCompleted(Common::TutorialPartId partId, const char* caller);

    static bool IsBoxStepReady(int stepId, const char* caller);
    static bool IsBoxStepInProgress(int stepId, const char* caller);
    static bool IsBoxStepCompleted(int stepId, const char* caller);

    static bool IsPlayNormalModeStepReady(int stepId, const char* caller);
    static bool IsPlayNormalModeStepInProgress(int stepId, const char* caller);
    static bool IsPlayNormalModeStepCompleted(int stepId, const char* caller);

    // The tutorial manager's report that the tutorial box handed out its first coins and gems,
    // for views that show a balance; nullptr without the manager.
    static Core::KEventHandler<>* BoxInitialRewardsGivenEvent();
};

}  // namespace Tessaly::Swishvale::Application::Helpers
