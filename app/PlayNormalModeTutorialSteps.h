#pragma once

#include <string>

namespace Tessaly::Swishvale::Application::Helpers {

// What the lobby and match views do when the player did what the running PlayNormalMode
// tutorial step asks: report it and let the tutorial manager move on.
class PlayNormalModeTutorialSteps {
public:
    PlayNormalModeTutorialSteps() = delete;

    // Sends "tutorial_step" for `analyticsStepId` (none for 0), then completes the running step
    // through the tutorial manager; without a manager, one skip line naming `owner` and `step`.
    static void CompleteStep(const char* owner, const char* step, int analyticsStepId = 0);
    // The running step is a MenuShow step naming `menuName`, whose showing completes it.
    static bool IsMenuShowStep(const std::string& menuName);
    // The next step is an AutoScroll step: the court list glides to its first card; false
    // without a tutorial manager or a next step.
    static bool IsNextStepAutoScroll();
};

}  // namespace Tessaly::Swishvale::Application::Helpers
