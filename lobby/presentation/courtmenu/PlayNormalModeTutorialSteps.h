#pragma once

namespace Tessaly::Swishvale::Data {
struct TutorialPlayNormalModePartStepData;
}

namespace Tessaly::Swishvale::Lobby {

// The lobby menus' questions about the play-normal-mode tutorial part, read from the player's
// saved progress (the "Tutorial" repository) until the tutorial manager runs the part. Every
// query answers none or false while the part is not in progress or the progress is not
// loaded (the latter with the skip line naming `caller`).
class PlayNormalModeTutorialSteps {
public:
    PlayNormalModeTutorialSteps() = delete;

    // The first step of the part's list whose state is InProgress.
    static const Data::TutorialPlayNormalModePartStepData* FirstInProgressStep(const char* caller);
    // The first step of the part's list that is not Complete.
    static const Data::TutorialPlayNormalModePartStepData* FirstIncompleteStep(const char* caller);
    // The step with this 1-based id is in progress.
    static bool IsStepInProgress(int stepId, const char* caller);
    // A menu named `menuName` is shown: the first in-progress step waits for exactly that
    // (PartActionType MenuShow with this MenuName).
    static bool IsMenuShowStep(const char* menuName, const char* caller);
    // Sends "tutorial_step" for `analyticsStepId` and completes the part's current step. The
    // tutorial manager that does both is not built: one skip line naming `owner` and `step`.
    static void CompleteStep(const char* owner, const char* step, int analyticsStepId);
};

}  // namespace Tessaly::Swishvale::Lobby
