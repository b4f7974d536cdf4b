#pragma once

#include <functional>

#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Application::Helpers {

// What the box views ask of the tutorial manager while the Box part runs: complete the
// current step, whether and how to open the tutorial box, and its three change events (a
// part started, a Box step finished, the tutorial box's first rewards given). The tutorial
// manager is not built: every call writes the one skip line naming `owner` and `step`,
// answers false and does nothing, and no event ever comes. The step queries themselves read
// the saved progress through TutorialHelper.
class TutorialBoxPartCalls {
public:
    using Handler = std::function<void()>;

    TutorialBoxPartCalls() = delete;

    static void CompleteBoxPartTutorialStep(const char* owner, const char* step);
    static bool AllowOpenTutorialBox(const char* owner, const char* step);
    static void OpenTutorialBox(const char* owner, const char* step);
    static bool AllowStartUnlockProcessTutorialBox(const char* owner, const char* step);
    static void StartUnlockProcessTutorialBox(const char* owner, const char* step);
    static bool AllowSkipUnlockProcessTutorialBox(const char* owner, const char* step);
    static void SkipUnlockProcessTutorialBox(const char* owner, const char* step);

    // Runs `handler` (owned by `owner`) on OnTutorialPartStartedEvent of the Box part,
    // OnTutorialBoxPartStepFinishedEvent and OnTutorialBoxInitialRewardsGivenEvent; Remove
    // takes every handler of `owner` off them again.
    static void AddBoxPartChanged(const Platform::Trackable* owner, const char* caller, Handler handler);
    static void RemoveBoxPartChanged(const Platform::Trackable* owner, const char* caller);
    // Runs `handler` on OnTutorialBoxPartStepFinishedEvent alone.
    static void AddBoxPartStepFinished(const Platform::Trackable* owner, const char* caller, Handler handler);
    static void RemoveBoxPartStepFinished(const Platform::Trackable* owner, const char* caller);
};

}  // namespace Tessaly::Swishvale::Application::Helpers
