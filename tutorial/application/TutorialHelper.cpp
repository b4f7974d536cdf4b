#include "tutorial/application/TutorialHelper.h"

#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::Application::Helpers {

bool TutorialHelper::IsPartCompleted(Common::TutorialPartId part, const char* caller) {
    const Data::TutorialDataRepository* repository = App::RepositoryContainer::Instance().Tutorial();
    const auto* collection = repository != nullptr ? repository->DataCollection() : nullptr;
    if (collection == nullptr) {
        Core::Missing(caller, "IsPartCompleted", "TutorialDataRepository");
        return false;
    }
    const Data::TutorialData& tutorial = collection->TutorialData;
    switch (part) {
        case Common::TutorialPartId::Scene:
            return tutorial.ScenePartState == Data::TutorialPartState::Complete;
        case Common::TutorialPartId::Box:
            return tutorial.BoxPartData.State == Data::TutorialPartState::Complete;
        case Common::TutorialPartId::PlayNormalMode:
            return tutorial.PlayNormalModePartData.State == Data::TutorialPartState::Complete;
    }
    return false;
}

}  // namespace Tessaly::Swishvale::Application::Helpers
