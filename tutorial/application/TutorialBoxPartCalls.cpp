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

void TutorialBoxPartCalls::AddBoxPartChanged(const Platform::Trackable*, const char* caller, Handler) {
    Core::Missing(caller, "AddEvents",
                  "TutorialManager (OnTutorialPartStartedEvent, OnTutorialBoxPartStepFinishedEvent, "
                  "OnTutorialBoxInitialRewardsGivenEvent)");
}

void TutorialBoxPartCalls::RemoveBoxPartChanged(const Platform::Trackable*, const char*) {}

}  // namespace Tessaly::Swishvale::Application::Helpers
