#include "tutorial/presentation/scene/gameplay/TutorialFieldLookups.h"

#include "app/RepositoryContainer.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/application/scene/TutorialModuleManager.h"

namespace Tessaly::Swishvale::Tutorial::TutorialFieldLookups {

TutorialGameBallModule* Ball() {
    TutorialManagerContainer* container = TutorialManagerContainer::Instance();
    TutorialModuleManager* modules = container != nullptr ? container->Module() : nullptr;
    return modules != nullptr ? modules->Ball() : nullptr;
}

TutorialStateManager* State() {
    TutorialManagerContainer* container = TutorialManagerContainer::Instance();
    return container != nullptr ? container->State() : nullptr;
}

Game::InputManager* Input() {
    TutorialManagerContainer* container = TutorialManagerContainer::Instance();
    return container != nullptr ? container->Input() : nullptr;
}

Common::HoopSide PlayerHoopSide() {
    Data::SettingsDataRepository* settings = App::RepositoryContainer::Instance().Settings();
    if (settings == nullptr || settings->DataCollection() == nullptr) return Common::HoopSide::Left;
    return settings->GetPlayerHoopSide();
}

}  // namespace Tessaly::Swishvale::Tutorial::TutorialFieldLookups
