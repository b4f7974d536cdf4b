/*
 * Connects views to the running tutorial step through the tutorial manager. CompleteStep changes
 * the tutorial's progress, while the two queries only read the manager's running or next step.
 * Nothing is kept here between calls, so each answer reflects the manager at that moment.
 */
#include "app/PlayNormalModeTutorialSteps.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "services/analytics/AnalyticService.h"
#include "tutorial/application/TutorialManager.h"

namespace Tessaly::Swishvale::Application::Helpers {

void PlayNormalModeTutorialSteps::CompleteStep(const char* owner, const char* step, int analyticsStepId) {
    // The step is reported before it completes.
    if (analyticsStepId != 0)
        Infrastructure::Services::Analytics::AnalyticService::SendTutorialStep(owner, step, analyticsStepId);
    // The analytics report above does not depend on the manager: without one, a nonzero step id is
    // still sent and only the completion is skipped.
    if (auto* tutorial = App::Need<App::AppManagerSlot::Tutorial>(owner, step))
        tutorial->CompletePlayNormalModePartTutorialStep();
}

bool PlayNormalModeTutorialSteps::IsMenuShowStep(const std::string& menuName) {
    auto* tutorial = App::AppManagerContainer::Find<App::AppManagerSlot::Tutorial>();
    const Data::TutorialPlayNormalModePartStepData* running =
        tutorial != nullptr ? tutorial->RunningPlayNormalModePartStep() : nullptr;
    // The action type is checked first, so a step of another type that carries the same menu name
    // does not match.
    return running != nullptr && running->PartActionType == Data::TutorialActionType::MenuShow &&
           running->MenuName == menuName;
}

bool PlayNormalModeTutorialSteps::IsNextStepAutoScroll() {
    auto* tutorial = App::AppManagerContainer::Find<App::AppManagerSlot::Tutorial>();
    const Data::TutorialPlayNormalModePartStepData* next =
        tutorial != nullptr ? tutorial->NextPlayNormalModePartStep() : nullptr;
    return next != nullptr && next->PartActionType == Data::TutorialActionType::AutoScroll;
}

}  // namespace Tessaly::Swishvale::Application::Helpers
