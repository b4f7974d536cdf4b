/*
 * Answers questions about the tutorial's parts and Box steps straight from the saved progress and
 * changes nothing. PartState and BoxStepState fetch a state as an optional, and the four yes/no
 * queries compare that optional with one enum value. An empty optional equals no state, so
 * unloaded progress, or a step id that is not in the list, reads as false for Complete and for
 * InProgress alike.
 */
#include "tutorial/application/TutorialHelper.h"

#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::Application::Helpers {

std::optional<Data::TutorialPartState> TutorialHelper::PartState(Common::TutorialPartId part,
                                                                 const char* caller) {
    const Data::TutorialDataRepository* repository = App::RepositoryContainer::Instance().Tutorial();
    // Either the repository or its collection can be null; both cases end in the same missing line
    // and empty answer.
    const auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    if (collection == nullptr) {
        Core::Missing(caller, "IsPartCompleted", "TutorialDataRepository");
        return std::nullopt;
    }
    const Data::TutorialData& tutorial = collection->TutorialData;
    switch (part) {
        case Common::TutorialPartId::Scene:
            return tutorial.ScenePartState;
        case Common::TutorialPartId::Box:
            return tutorial.BoxPartData.State;
        case Common::TutorialPartId::PlayNormalMode:
            return tutorial.PlayNormalModePartData.State;
    }
    // Reached only by a value outside the three cases above; no missing line is written then.
    return std::nullopt;
}

bool TutorialHelper::IsPartCompleted(Common::TutorialPartId part, const char* caller) {
    return PartState(part, caller) == Data::TutorialPartState::Complete;
}

bool TutorialHelper::IsPartInProgress(Common::TutorialPartId part, const char* caller) {
    return PartState(part, caller) == Data::TutorialPartState::InProgress;
}

namespace {

std::optional<Data::TutorialStepState> BoxStepState(int stepId, const char* caller) {
    const Data::TutorialDataRepository* repository = App::RepositoryContainer::Instance().Tutorial();
    const auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    if (collection == nullptr) {
        Core::Missing(caller, "BoxStepState", "TutorialDataRepository");
        return std::nullopt;
    }
    // Steps are found by Id, not by position; if an id occurs twice, the first entry answers.
    for (const Data::TutorialBoxPartStepData& step : collection->TutorialData.BoxPartData.StepDataList)
        if (step.Id == stepId) return step.State;
    return std::nullopt;
}

}  // namespace

bool TutorialHelper::IsBoxStepCompleted(int stepId, const char* caller) {
    return BoxStepState(stepId, caller) == Data::TutorialStepState::Complete;
}

bool TutorialHelper::IsBoxStepInProgress(int stepId, const char* caller) {
    return BoxStepState(stepId, caller) == Data::TutorialStepState::InProgress;
}

}  // namespace Tessaly::Swishvale::Application::Helpers
