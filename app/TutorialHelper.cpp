/*
 * Answers yes-or-no questions about the player's tutorial progress. The part and step queries all
 * reach the data through Progress; PartIs then compares the state of a part, while BoxStepIs and
 * PlayNormalModeStepIs let StepIs search the part's step list. The public queries only choose the
 * state to compare with and pass their own name on for the skip line. BoxInitialRewardsGivenEvent
 * takes another path and asks the manager container.
 */
#include "app/TutorialHelper.h"

#include <optional>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "tutorial/application/TutorialManager.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::Application::Helpers {
namespace {

using Data::TutorialPartState;
using Data::TutorialStepState;

// The pointer leads into the repository's own collection, so callers read it at once and do not
// keep it. Here `step` is the name of the operation for the skip line, not a tutorial step.
const Data::TutorialData* Progress(const char* caller, const char* step) {
    const auto* collection = App::NeedData<App::RepositorySlot::Tutorial>(caller, step);
    return collection != nullptr ? &collection->TutorialData : nullptr;
}

// An absent part matches no state at all, so a false from the completed query does not mean that
// the part is waiting or in progress.
bool PartIs(Common::TutorialPartId partId, TutorialPartState state, const char* caller, const char* step) {
    const Data::TutorialData* tutorial = Progress(caller, step);
    if (tutorial == nullptr) return false;
    switch (partId) {
        case Common::TutorialPartId::Scene:
            return tutorial->ScenePartState == state;
        case Common::TutorialPartId::Box:
            return tutorial->BoxPartData && tutorial->BoxPartData->State == state;
        case Common::TutorialPartId::PlayNormalMode:
            return tutorial->PlayNormalModePartData && tutorial->PlayNormalModePartData->State == state;
    }
    // Reached only by a value that is none of the enumerators above. The switch has no default, so
    // a compiler warning can point at a new part that lacks a case.
    return false;
}

// The first step of that id decides.
template <typename TStep>
bool StepIs(const std::vector<TStep>& steps, int stepId, TutorialStepState state) {
    // With steps 1 Complete, 2 Ready and 2 Complete, asking whether step 2 is Complete gives
    // false: the search ends at the first 2, which is Ready.
    for (const TStep& step : steps)
        if (step.Id == stepId) return step.State == state;
    return false;
}

bool BoxStepIs(int stepId, TutorialStepState state, const char* caller, const char* step) {
    const Data::TutorialData* tutorial = Progress(caller, step);
    // The order of the tests matters: each one guards the dereference in the next.
    return tutorial != nullptr && tutorial->BoxPartData &&
           StepIs(tutorial->BoxPartData->StepDataList, stepId, state);
}

bool PlayNormalModeStepIs(int stepId, TutorialStepState state, const char* caller, const char* step) {
    const Data::TutorialData* tutorial = Progress(caller, step);
    return tutorial != nullptr && tutorial->PlayNormalModePartData &&
           StepIs(tutorial->PlayNormalModePartData->StepDataList, stepId, state);
}

}  // namespace

const char* TutorialHelper::GetTutorialBoxId() {
    return "tutorial_box";
}

bool TutorialHelper::IsProgressLoaded(const char* caller, const char* step) {
    // This tells "not loaded" apart from "no", which the other queries both answer with false.
    return Progress(caller, step) != nullptr;
}

bool TutorialHelper::IsPartWaiting(Common::TutorialPartId partId, const char* caller) {
    return PartIs(partId, TutorialPartState::Wait, caller, "IsPartWaiting");
}
bool TutorialHelper::IsPartInProgress(Common::TutorialPartId partId, const char* caller) {
    return PartIs(partId, TutorialPartState::InProgress, caller, "IsPartInProgress");
}
bool TutorialHelper::IsPartCompleted(Common::TutorialPartId partId, const char* caller) {
    return PartIs(partId, TutorialPartState::Complete, caller, "IsPartCompleted");
}

bool TutorialHelper::IsBoxStepReady(int stepId, const char* caller) {
    return BoxStepIs(stepId, TutorialStepState::Ready, caller, "IsBoxStepReady");
}
bool TutorialHelper::IsBoxStepInProgress(int stepId, const char* caller) {
    return BoxStepIs(stepId, TutorialStepState::InProgress, caller, "IsBoxStepInProgress");
}
bool TutorialHelper::IsBoxStepCompleted(int stepId, const char* caller) {
    return BoxStepIs(stepId, TutorialStepState::Complete, caller, "IsBoxStepCompleted");
}

bool TutorialHelper::IsPlayNormalModeStepReady(int stepId, const char* caller) {
    return PlayNormalModeStepIs(stepId, TutorialStepState::Ready, caller, "IsPlayNormalModeStepReady");
}
bool TutorialHelper::IsPlayNormalModeStepInProgress(int stepId, const char* caller) {
    return PlayNormalModeStepIs(stepId, TutorialStepState::InProgress, caller,
                                "IsPlayNormalModeStepInProgress");
}
bool TutorialHelper::IsPlayNormalModeStepCompleted(int stepId, const char* caller) {
    return PlayNormalModeStepIs(stepId, TutorialStepState::Complete, caller, "IsPlayNormalModeStepCompleted");
}

Core::KEventHandler<>* TutorialHelper::BoxInitialRewardsGivenEvent() {
    auto* tutorial = App::AppManagerContainer::Find<App::AppManagerSlot::Tutorial>();
    // The event is a member of the manager, so the pointer is good only as long as the manager
    // lives.
    return tutorial != nullptr ? &tutorial->OnTutorialBoxInitialRewardsGivenEvent : nullptr;
}

}  // namespace Tessaly::Swishvale::Application::Helpers
