/*
 * Answers questions about the play-normal-mode tutorial part by scanning its saved step list anew
 * on each call; nothing is cached here. The queries get the list from StepsInProgress, and its
 * null answer, for a part not in progress or data not loaded, becomes nullptr or false in the
 * query. CompleteStep stands apart and does not read the list.
 */
#include "lobby/presentation/courtmenu/PlayNormalModeTutorialSteps.h"

#include <string>
#include <vector>

#include "app/RepositoryContainer.h"
#include "common/TutorialPartId.h"
#include "framework/core/KMissing.h"
#include "services/analytics/AnalyticService.h"
#include "tutorial/application/TutorialHelper.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

using Data::TutorialPlayNormalModePartStepData;
using Data::TutorialStepState;

// The part's steps while the part is in progress; nullptr otherwise.
const std::vector<TutorialPlayNormalModePartStepData>* StepsInProgress(const char* caller) {
    if (!Application::Helpers::TutorialHelper::IsPartInProgress(Common::TutorialPartId::PlayNormalMode,
                                                                caller))
        return nullptr;
    // The repository and its collection may each be absent. The result points at the collection's
    // list and is no copy, so use it at once and don't keep it across a change of the data.
    const Data::TutorialDataRepository* repository = App::RepositoryContainer::Instance().Tutorial();
    const auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    return collection != nullptr ? &collection->TutorialData.PlayNormalModePartData.StepDataList : nullptr;
}

}  // namespace

const TutorialPlayNormalModePartStepData* PlayNormalModeTutorialSteps::FirstInProgressStep(
    const char* caller) {
    if (const auto* steps = StepsInProgress(caller))
        for (const TutorialPlayNormalModePartStepData& step : *steps)
            if (step.State == TutorialStepState::InProgress) return &step;
    return nullptr;
}

// Differs from FirstInProgressStep when an unfinished step comes before the running one: for a
// list that goes Complete, then a state that is neither Complete nor InProgress, then InProgress,
// this returns the second step and FirstInProgressStep the third.
const TutorialPlayNormalModePartStepData* PlayNormalModeTutorialSteps::FirstIncompleteStep(
    const char* caller) {
    if (const auto* steps = StepsInProgress(caller))
        for (const TutorialPlayNormalModePartStepData& step : *steps)
            if (step.State != TutorialStepState::Complete) return &step;
    return nullptr;
}

bool PlayNormalModeTutorialSteps::IsStepInProgress(int stepId, const char* caller) {
    // The first step with this id decides, whatever follows it; an id that is not in the list
    // gives false.
    if (const auto* steps = StepsInProgress(caller))
        for (const TutorialPlayNormalModePartStepData& step : *steps)
            if (step.Id == stepId) return step.State == TutorialStepState::InProgress;
    return false;
}

bool PlayNormalModeTutorialSteps::IsMenuShowStep(const char* menuName, const char* caller) {
    const TutorialPlayNormalModePartStepData* step = FirstInProgressStep(caller);
    return step != nullptr && step->PartActionType == Data::TutorialActionType::MenuShow &&
           step->MenuName == menuName;
}

// An analyticsStepId of 0 sends no analytics report.
void PlayNormalModeTutorialSteps::CompleteStep(const char* owner, const char* step, int analyticsStepId) {
    // The step is reported before it completes.
    if (analyticsStepId != 0)
        Infrastructure::Services::Analytics::AnalyticService::SendTutorialStep(owner, step, analyticsStepId);
    Core::Missing(owner, step, "TutorialManager");
}

}  // namespace Tessaly::Swishvale::Lobby
