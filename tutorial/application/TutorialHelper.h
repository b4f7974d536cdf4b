#pragma once

#include <optional>

#include "common/TutorialPartId.h"
#include "tutorial/application/data/TutorialData.h"

namespace Tessaly::Swishvale::Application::Helpers {

// Where the player stands in the tutorial. Until the tutorial manager runs the parts, their
// state is read from the player's saved progress (the "Tutorial" repository of the player
// repository container); while that is not loaded no part counts as complete, with the
// shared skip line naming the caller.
class TutorialHelper {
public:
    TutorialHelper() = delete;

    static bool IsPartCompleted(Common::TutorialPartId part, const char* caller);
    static bool IsPartInProgress(Common::TutorialPartId part, const char* caller);
    // The part's saved state; none (with the skip line) while the progress is not loaded.
    static std::optional<Data::TutorialPartState> PartState(Common::TutorialPartId part, const char* caller);
    // The Box part's step with this 1-based id is Complete / InProgress; false for a step the
    // saved list does not hold, and (with the skip line) while the progress is not loaded.
    static bool IsBoxStepCompleted(int stepId, const char* caller);
    static bool IsBoxStepInProgress(int stepId, const char* caller);
};

}  // namespace Tessaly::Swishvale::Application::Helpers
