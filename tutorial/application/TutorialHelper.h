#pragma once

#include "common/TutorialPartId.h"

namespace Tessaly::Swishvale::Application::Helpers {

// Where the player stands in the tutorial. Until the tutorial manager runs the parts, their
// state is read from the player's saved progress (the "Tutorial" repository of the player
// repository container); while that is not loaded no part counts as complete, with the
// shared skip line naming the caller.
class TutorialHelper {
public:
    TutorialHelper() = delete;

    static bool IsPartCompleted(Common::TutorialPartId part, const char* caller);
};

}  // namespace Tessaly::Swishvale::Application::Helpers
