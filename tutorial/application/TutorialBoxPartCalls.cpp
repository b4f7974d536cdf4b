/*
 * Answers the box views' tutorial calls with a missing line and nothing else, keeping no state.
 * The action calls and the Allow queries pass the caller's own `owner` and `step` on, together
 * with the name of the manager method they stand for, and the false from an Allow query keeps a
 * caller that asks first from going on to the action. The Add calls drop their handler, so the
 * Remove calls have nothing to undo.
 */
#include "tutorial/application/TutorialBoxPartCalls.h"

#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::Application::Helpers {

void TutorialBoxPartCalls::CompleteBoxPartTutorialStep(const char* owner, const char* step) {
    Core::Missing(owner, step, "TutorialManager.CompleteBoxPartTutorialStep");
}

bool TutorialBoxPartCalls::AllowOpenTutorialBox(const char* owner, const char* step) {
    Core::Missing(owner, step, "TutorialManager.AllowOpenTutorialBox");
    return false;
}

void TutorialBoxPartCalls::OpenTutorialBox(const char* owner, const char* step) {
    Core::Missing(owner, step, "TutorialManager.OpenTutorialBox");
}

bool TutorialBoxPartCalls::AllowStartUnlockProcessTutorialBox(const char* owner, const char* step) {
    Core::Missing(owner, step, "TutorialManager.AllowStartUnlockProcessTutorialBox");
    return false;
}

void TutorialBoxPartCalls::StartUnlockProcessTutorialBox(const char* owner, const char* step) {
    Core::Missing(owner, step, "TutorialManager.StartUnlockProcessTutorialBox");
}

bool TutorialBoxPartCalls::AllowSkipUnlockProcessTutorialBox(const char* owner, const char* step) {
    Core::Missing(owner, step, "TutorialManager.AllowSkipUnlockProcessTutorialBox");
    return false;
}

void TutorialBoxPartCalls::SkipUnlockProcessTutorialBox(const char* owner, const char* step) {
    Core::Missing(owner, step, "TutorialManager.SkipUnlockProcessTutorialBox");
}

// The handler is taken by value and left unnamed, so it ends with the call and nothing it captured
// is kept alive.
void TutorialBoxPartCalls::AddBoxPartChanged(const Platform::Trackable*, const char* caller, Handler) {
    Core::Missing(caller, "AddEvents",
                  "TutorialManager (OnTutorialPartStartedEvent, OnTutorialBoxPartStepFinishedEvent, "
                  "OnTutorialBoxInitialRewardsGivenEvent)");
}

// Writes no line, unlike the Add calls, so removing at teardown adds nothing to the log.
void TutorialBoxPartCalls::RemoveBoxPartChanged(const Platform::Trackable*, const char*) {}

void TutorialBoxPartCalls::AddBoxPartStepFinished(const Platform::Trackable*, const char* caller, Handler) {
    Core::Missing(caller, "AddEvents", "TutorialManager (OnTutorialBoxPartStepFinishedEvent)");
}

void TutorialBoxPartCalls::RemoveBoxPartStepFinished(const Platform::Trackable*, const char*) {}

}  // namespace Tessaly::Swishvale::Application::Helpers
